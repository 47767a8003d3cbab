#include <afxdllx.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "ClassList.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace {

// Every CDynLinkLibrary of the process, in the order they joined.
struct Chain {
    std::mutex lock;
    std::vector<CDynLinkLibrary*> links;
};

Chain& Libraries() {
    static Chain chain;
    return chain;
}

void Join(CDynLinkLibrary* link) {
    Chain& chain = Libraries();
    std::lock_guard guard(chain.lock);
    chain.links.push_back(link);
}

bool HasResource(HMODULE module, LPCTSTR name, LPCTSTR type) {
    return module && FindResourceW(module, name, type) != nullptr;
}

}  // namespace

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
    Join(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE) {
    Join(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    Chain& chain = Libraries();
    std::lock_guard guard(chain.lock);
    std::erase(chain.links, this);
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    if (!hModule) return FALSE;
    state = {TRUE, hModule, hModule, nullptr, nullptr};
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
    std::vector<CDynLinkLibrary*> leaving;
    {
        Chain& chain = Libraries();
        std::lock_guard guard(chain.lock);
        for (CDynLinkLibrary* link : chain.links)
            if (bAll || link->m_hModule == state.hModule) leaving.push_back(link);
    }
    // Outside the lock: each destructor takes it to leave the chain.
    for (CDynLinkLibrary* link : leaving) {
        daxmfc::DropClassesOf(link->m_hModule);
        delete link;
    }
    if (state.hModule) daxmfc::DropClassesOf(state.hModule);
    state.bInitialized = FALSE;
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType) {
    HINSTANCE first = AfxGetResourceHandle();
    if (HasResource(first, lpszName, lpszType)) return first;
    Chain& chain = Libraries();
    std::lock_guard guard(chain.lock);
    for (BOOL system : {FALSE, TRUE})
        for (CDynLinkLibrary* link : chain.links)
            if (link->m_bSystem == system && HasResource(link->m_hResource, lpszName, lpszType))
                return link->m_hResource;
    return first;
}
