// The IUnknown part of a small COM object of ours: it answers for IUnknown and the interfaces it
// names, and deletes itself with its last reference, the first being its maker's.
#pragma once

#include <windows.h>

namespace vesmira::win32 {

template <class Interface, const IID&... answered>
class ComObject : public Interface {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && ((iid != answered) && ...)) return E_NOINTERFACE;
        *out = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    ULONG references_ = 1;
};

}  // namespace vesmira::win32
