// The registration of each field type: the field type picks its typed property.
#include "serialization/SriProperties.h"

void SriBase::AddProp(const char* name, bool* field) { Register<SriBool>(name, field); }
void SriBase::AddProp(const char* name, unsigned char* field) { Register<SriByte>(name, field); }
void SriBase::AddProp(const char* name, short* field) { Register<SriShort>(name, field); }
void SriBase::AddProp(const char* name, unsigned short* field) { Register<SriUshort>(name, field); }
void SriBase::AddProp(const char* name, int* field) { Register<SriInt>(name, field); }
void SriBase::AddProp(const char* name, unsigned int* field) { Register<SriUInt>(name, field); }
void SriBase::AddProp(const char* name, float* field) { Register<SriFloat>(name, field); }
void SriBase::AddProp(const char* name, double* field) { Register<SriDouble>(name, field); }
void SriBase::AddProp(const char* name, long* field) { Register<SriLong>(name, field); }
void SriBase::AddProp(const char* name, std::string* field) { Register<SriString>(name, field); }
void SriBase::AddProp(const char* name, std::wstring* field) { Register<SriWstring>(name, field); }
void SriBase::AddProp(const char* name, Gdiplus::Rect* field) { Register<SriRect>(name, field); }
void SriBase::AddProp(const char* name, Gdiplus::RectF* field) { Register<SriRectF>(name, field); }
void SriBase::AddProp(const char* name, Gdiplus::Point* field) { Register<SriPoint>(name, field); }
void SriBase::AddProp(const char* name, Gdiplus::PointF* field) { Register<SriPointF>(name, field); }
void SriBase::AddProp(const char* name, tagPOINTF* field) { Register<SritagPointF>(name, field); }
void SriBase::AddProp(const char* name, GUID* field) { Register<SriUUID>(name, field); }
void SriBase::AddProp(const char* name, unsigned long* field) { Register<SriULong>(name, field); }
void SriBase::AddProp(const char* name, unsigned long long* field) { Register<SriULongLong>(name, field); }
void SriBase::AddProp(const char* name, SriBase* record) { Register<SriProxy>(name, record); }
void SriBase::AddProp(const char* name, void* data, int length) { Register<SriMemory>(name, data, length); }
