#include "IniFixture.h"

LoadedIni::LoadedIni(const CString& rel, std::string_view bytes, int expectedResult) : relative(rel) {
    PutFile(relative, bytes);
    ini.SetPath(relative, 0);
    EXPECT_EQ(ini.Load(), expectedResult);
}

LoadedIni::~LoadedIni() {
    ini.m_bLoaded = 0;  // nothing more to write
    RemovePath(relative);
}

std::string LoadedIni::Saved() {
    EXPECT_TRUE(ini.Save());
    return FileBytes(relative).value_or("<unreadable>");
}
