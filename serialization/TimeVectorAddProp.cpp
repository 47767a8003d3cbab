// Times of day in a vector: each stored as SriTime stores one, and read back as today's date.
#include "serialization/VectorProperties.h"

#include <atltime.h>

using SriVTime = VectorProperty<CTime, TypeCode::TimeV>;

void SriBase::AddProp(const char* name, std::vector<CTime>* field) { Register<SriVTime>(name, field); }
