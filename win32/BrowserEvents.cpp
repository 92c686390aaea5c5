/*
 * Hooks a browser's DWebBrowserEvents2 events so that new-window, file-download and window-closing
 * requests are cancelled, while every other event returns S_OK untouched. connect finds the
 * connection point, advises a stateless dispatch sink and keeps the point and cookie. disconnect,
 * also run first by connect, unadvises and releases them, so at most one connection is held.
 */
#include "win32/BrowserEvents.h"

#include "win32/ComObject.h"

#include <exdisp.h>
#include <exdispid.h>

namespace vesmira::win32 {
namespace {

bool isCancelled(DISPID event) {
    switch (event) {
        case DISPID_NEWWINDOW2:
        case DISPID_NEWWINDOW3:
        case DISPID_FILEDOWNLOAD:
        case DISPID_WINDOWCLOSING:
            return true;
        default:
            return false;
    }
}

// In each of the cancelled events, Cancel is the second parameter; the arguments come last first.
HRESULT answer(DISPID event, DISPPARAMS* arguments) {
    if (!isCancelled(event) || !arguments || !arguments->rgvarg || arguments->cArgs < 2) return S_OK;
    // The arguments are stored in reverse, so the second parameter sits at index cArgs − 2: with
    // three arguments, Cancel is rgvarg[1].
    VARIANT& cancel = arguments->rgvarg[arguments->cArgs - 2];
    // Cancel is set only when it arrives as a by-reference VARIANT_BOOL with a pointer. Any other
    // shape is left alone.
    if (cancel.vt == (VT_BOOL | VT_BYREF) && cancel.pboolVal) *cancel.pboolVal = VARIANT_TRUE;
    return S_OK;
}

// The sink holds no state: the browser keeps it alive from Advise to Unadvise.
class BrowserEventSink final : public ComObject<IDispatch, IID_IDispatch, DIID_DWebBrowserEvents2> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override {
        return answer(event, arguments);
    }

private:
    ~BrowserEventSink() override = default;
};

}  // namespace

void BrowserEventConnection::connect(IUnknown* browser) {
    disconnect();
    if (!browser) return;
    IConnectionPointContainer* container = nullptr;
    // Every failing step returns with nothing connected, leaving point_ null from the disconnect
    // above.
    if (FAILED(browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))) return;
    IConnectionPoint* point = nullptr;
    const HRESULT found = container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point);
    container->Release();
    if (FAILED(found) || !point) return;
    auto* sink = new BrowserEventSink;
    DWORD cookie = 0;
    const HRESULT advised = point->Advise(sink, &cookie);
    sink->Release();  // the connection point's reference is the one that counts
    if (FAILED(advised)) {
        point->Release();
        return;
    }
    point_ = point;
    cookie_ = cookie;
}

void BrowserEventConnection::disconnect() {
    if (!point_) return;
    point_->Unadvise(cookie_);
    point_->Release();
    point_ = nullptr;
    cookie_ = 0;
}

}  // namespace vesmira::win32
