// A stand-in for the WebBrowser control, for what Wine's browser cannot show without an HTML
// engine: it takes a client site as the control does, offers DWebBrowserEvents2 through a
// connection point, counts Advise and Unadvise, and fires events at the advised sink. It is no
// IWebBrowser2, so a site's start() stops after activating it.
#pragma once

#include "win32/WinApi.h"

#include <ocidl.h>
#include <ole2.h>

namespace vesmira::win32::checks {

class FakeBrowser final : public IOleObject, public IConnectionPointContainer {
public:
    FakeBrowser() : point_(*this) {}

    int advises = 0;
    int unadvises = 0;
    int activations = 0;
    bool sinkAtClose = false;   // whether a sink was advised when Close came
    bool hasEventPoint = true;  // false: FindConnectionPoint fails
    bool acceptsAdvise = true;  // false: Advise fails

    // The sink advised now, or null.
    IDispatch* sink() const { return sink_; }
    // A reference of the caller's own to the sink advised now, for what follows its Unadvise.
    IDispatch* keepSink();
    IOleClientSite* clientSite() const { return site_; }
    ULONG references() const { return references_; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override { return --references_; }  // lives on the stack

    // IOleObject: the site is held as the control holds it; in-place activation is counted
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD) override {
        sinkAtClose = sink_ != nullptr;
        return S_OK;
    }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

private:
    // One sink at a time, asked for DWebBrowserEvents2 as the control asks; its references are
    // the browser's.
    class EventPoint final : public IConnectionPoint {
    public:
        explicit EventPoint(FakeBrowser& browser) : browser_(browser) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
        STDMETHODIMP_(ULONG) AddRef() override { return browser_.AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return browser_.Release(); }
        STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
        STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
        STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
        STDMETHODIMP Unadvise(DWORD cookie) override;
        STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    private:
        FakeBrowser& browser_;
    };

    EventPoint point_;
    ULONG references_ = 1;
    IOleClientSite* site_ = nullptr;
    IDispatch* sink_ = nullptr;
};

}  // namespace vesmira::win32::checks
