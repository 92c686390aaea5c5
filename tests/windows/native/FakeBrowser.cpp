/*
 * Implements the counting browser object. FindConnectionPoint hands out the embedded EventPoint,
 * whose references are counted on the browser itself. Advise stores the sink's DWebBrowserEvents2
 * reference in sink_ and Unadvise releases it, and each is counted, so the browser holds one sink
 * at a time.
 */
#include "FakeBrowser.h"

#include <exdisp.h>
#include <olectl.h>

namespace vesmira::win32::checks {
namespace {

constexpr DWORD theCookie = 7;

}  // namespace

// The added reference stays with the caller after Unadvise releases the browser's own, so the
// caller must Release it.
IDispatch* FakeBrowser::keepSink() {
    if (sink_) sink_->AddRef();
    return sink_;
}

STDMETHODIMP FakeBrowser::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IOleObject) {
        *out = static_cast<IOleObject*>(this);
    } else if (iid == IID_IConnectionPointContainer) {
        *out = static_cast<IConnectionPointContainer*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// AddRef comes before Release so that setting the same site again cannot drop its last reference;
// null clears the site.
STDMETHODIMP FakeBrowser::SetClientSite(IOleClientSite* site) {
    if (site) site->AddRef();
    if (site_) site_->Release();
    site_ = site;
    return S_OK;
}

STDMETHODIMP FakeBrowser::GetClientSite(IOleClientSite** site) {
    if (!site) return E_POINTER;
    *site = site_;
    if (site_) site_->AddRef();
    return S_OK;
}

STDMETHODIMP FakeBrowser::DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) {
    ++activations;
    return S_OK;
}

STDMETHODIMP FakeBrowser::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    // The "no events point" case and any other IID both end here.
    if (!hasEventPoint || iid != DIID_DWebBrowserEvents2) return CONNECT_E_NOCONNECTION;
    *point = &point_;
    AddRef();
    return S_OK;
}

STDMETHODIMP FakeBrowser::EventPoint::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint) return E_NOINTERFACE;
    *out = this;
    AddRef();
    return S_OK;
}

STDMETHODIMP FakeBrowser::EventPoint::Advise(IUnknown* sink, DWORD* cookie) {
    FakeBrowser& b = browser_;
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    // A second Advise while a sink is held fails, so advises counts each connection once.
    if (!b.acceptsAdvise || b.sink_) return CONNECT_E_ADVISELIMIT;
    if (FAILED(sink->QueryInterface(DIID_DWebBrowserEvents2, reinterpret_cast<void**>(&b.sink_)))) {
        return CONNECT_E_CANNOTCONNECT;
    }
    ++b.advises;
    *cookie = theCookie;
    return S_OK;
}

STDMETHODIMP FakeBrowser::EventPoint::Unadvise(DWORD cookie) {
    FakeBrowser& b = browser_;
    // A wrong cookie, or no sink, leaves the counts and references untouched.
    if (!b.sink_ || cookie != theCookie) return CONNECT_E_NOCONNECTION;
    ++b.unadvises;
    b.sink_->Release();
    b.sink_ = nullptr;
    return S_OK;
}

}  // namespace vesmira::win32::checks
