// The registration of each vector field type, and the typed properties they create.
#include "serialization/RecordVector.h"
#include "serialization/SerialRecords.h"
#include "serialization/SriVVtagPointF.h"

// A polyline: its flag widened to an int32, then its points as any vector.
template <>
struct Payload<tagPLTLINE> {
    static constexpr std::int64_t kMinBytes = 8;
    static void Write(SriFile& f, const tagPLTLINE& line) {
        WriteInt32(f, line.flag);
        Payload<std::vector<tagPOINTF>>::Write(f, line.points);
    }
    static bool Read(SriFile& f, tagPLTLINE& line) {
        std::int32_t flag = 0;
        if (!TakeBytes(f, &flag, sizeof flag)) return false;
        line.flag = static_cast<unsigned char>(flag & 0xFF);
        return Payload<std::vector<tagPOINTF>>::Read(f, line.points);
    }
};

using SriVLong = VectorProperty<long, TypeCode::LongV>;
using SriVDouble = VectorProperty<double, TypeCode::DoubleV>;
using SriVByte = VectorProperty<unsigned char, TypeCode::ByteV>;
using SriVtagPointF = VectorProperty<tagPOINTF, TypeCode::TagPointFV>;
using SriVWstring = VectorProperty<std::wstring, TypeCode::WstringV>;
using SriVULong = VectorProperty<unsigned long, TypeCode::ULongV>;
using SriVInt = VectorProperty<int, TypeCode::IntV>;
using SriVFloat = VectorProperty<float, TypeCode::FloatV>;
using SriVUUID = VectorProperty<GUID, TypeCode::UuidV>;
using SriVPltLine = VectorProperty<tagPLTLINE, TypeCode::PltLineV>;

using SriVVPoint = NestedVectorProperty<Gdiplus::Point, TypeCode::PointVV>;
using SriVVPointF = NestedVectorProperty<Gdiplus::PointF, TypeCode::PointFVV>;
using SriVVDouble = NestedVectorProperty<double, TypeCode::DoubleVV>;
using SriVVFloat = NestedVectorProperty<float, TypeCode::FloatVV>;
using SriVVInt = NestedVectorProperty<int, TypeCode::IntVV>;
using SriVVLong = NestedVectorProperty<long, TypeCode::LongVV>;
using SriVVByte = NestedVectorProperty<unsigned char, TypeCode::ByteVV>;
using SriVVULong = NestedVectorProperty<unsigned long, TypeCode::ULongVV>;

using SriVSHAPEMODIFY = RecordVectorProperty<SHAPE_MODIFY, TypeCode::ShapeModifyV>;
using SriVBEZIER_4POINTF = RecordVectorProperty<BEZIER_4POINTF, TypeCode::Bezier4PointFV>;
using SriVFONTSCHAR = RecordVectorProperty<FONTSCHAR, TypeCode::FontsCharV>;

SriVVtagPointF::SriVVtagPointF(std::vector<std::vector<tagPOINTF>>* field) : m_pField(field) {}
SriVVtagPointF::~SriVVtagPointF() = default;
void SriVVtagPointF::Save(bool, SriFile* pFile) { SaveVector(*pFile, TypeCode::TagPointFVV, *m_pField); }
void SriVVtagPointF::Read(bool, SriFile* pFile) { ReadVector(*pFile, *m_pField); }

// clang-format off
void SriBase::AddProp(const char* name, std::vector<long>* field) { Register<SriVLong>(name, field); }
void SriBase::AddProp(const char* name, std::vector<double>* field) { Register<SriVDouble>(name, field); }
void SriBase::AddProp(const char* name, std::vector<unsigned char>* field) { Register<SriVByte>(name, field); }
void SriBase::AddProp(const char* name, std::vector<tagPOINTF>* field) { Register<SriVtagPointF>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::wstring>* field) { Register<SriVWstring>(name, field); }
void SriBase::AddProp(const char* name, std::vector<unsigned long>* field) { Register<SriVULong>(name, field); }
void SriBase::AddProp(const char* name, std::vector<int>* field) { Register<SriVInt>(name, field); }
void SriBase::AddProp(const char* name, std::vector<float>* field) { Register<SriVFloat>(name, field); }
void SriBase::AddProp(const char* name, std::vector<GUID>* field) { Register<SriVUUID>(name, field); }
void SriBase::AddProp(const char* name, std::vector<tagPLTLINE>* field) { Register<SriVPltLine>(name, field); }

void SriBase::AddProp(const char* name, std::vector<std::vector<Gdiplus::Point>>* field) { Register<SriVVPoint>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<Gdiplus::PointF>>* field) { Register<SriVVPointF>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<tagPOINTF>>* field) { Register<SriVVtagPointF>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<double>>* field) { Register<SriVVDouble>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<float>>* field) { Register<SriVVFloat>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<int>>* field) { Register<SriVVInt>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<long>>* field) { Register<SriVVLong>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<unsigned char>>* field) { Register<SriVVByte>(name, field); }
void SriBase::AddProp(const char* name, std::vector<std::vector<unsigned long>>* field) { Register<SriVVULong>(name, field); }

void SriBase::AddProp(const char* name, std::vector<SHAPE_MODIFY>* field) { Register<SriVSHAPEMODIFY>(name, field); }
void SriBase::AddProp(const char* name, std::vector<BEZIER_4POINTF>* field) { Register<SriVBEZIER_4POINTF>(name, field); }
void SriBase::AddProp(const char* name, std::vector<FONTSCHAR>* field) { Register<SriVFONTSCHAR>(name, field); }
// clang-format on
