// The file extensions of a document template: what its files are called on disk, for opening
// a file with the right template and for the file dialogs' filters.
#pragma once

#include <afxwin.h>

#include <vector>

namespace daxmfc {

// The extensions of the template's filter text (";"-separated "*.ext" or ".ext"), each as
// ".ext", in their order; empty when the template names none.
std::vector<CString> TemplateExtensions(const CDocTemplate& docTemplate);

}  // namespace daxmfc
