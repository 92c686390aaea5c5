#include "win32/RefusingDropTarget.h"

namespace vesmira::win32 {
namespace {

class RefusingDropTarget final : public IDropTarget {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDropTarget) return E_NOINTERFACE;
        *out = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // The drag source shows the "no drop" pointer over the page and drops nothing.
    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return refuse(effect); }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override { return refuse(effect); }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override { return refuse(effect); }

private:
    ~RefusingDropTarget() = default;
    static HRESULT refuse(DWORD* effect) {
        if (!effect) return E_INVALIDARG;
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    ULONG references_ = 1;
};

}  // namespace

IDropTarget* makeRefusingDropTarget() { return new RefusingDropTarget; }

}  // namespace vesmira::win32
