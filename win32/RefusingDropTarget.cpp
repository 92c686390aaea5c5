#include "win32/RefusingDropTarget.h"

#include "win32/ComObject.h"

namespace vesmira::win32 {
namespace {

class RefusingDropTarget final : public ComObject<IDropTarget, IID_IDropTarget> {
public:
    // The drag source shows the "no drop" pointer over the page and drops nothing.
    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return refuse(effect); }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override { return refuse(effect); }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override { return refuse(effect); }

private:
    ~RefusingDropTarget() override = default;
    static HRESULT refuse(DWORD* effect) {
        if (!effect) return E_INVALIDARG;
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
};

}  // namespace

IDropTarget* makeRefusingDropTarget() { return new RefusingDropTarget; }

}  // namespace vesmira::win32
