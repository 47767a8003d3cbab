#include <afx.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Runs f and returns the cause of the CFileException it throws, or -1 when it throws none.
template <typename F>
int CauseOf(F f) {
    try {
        f();
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

void WriteFileText(LPCWSTR name, const std::string& bytes) {
    CFile file(name, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

std::string ReadFileText(LPCWSTR name) {
    CFile file(name, CFile::modeRead | CFile::shareDenyNone);
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    EXPECT_EQ(bytes.size(), file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    char extra;
    EXPECT_EQ(0u, file.Read(&extra, 1));
    return bytes;
}

}  // namespace

TEST(CFile, WritesReadsAndSeeks) {
    CFile file;
    ASSERT_TRUE(file.Open(L"data.bin", CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_NE(CFile::hFileNull, file.m_hFile);
    file.Write("0123456789", 10);
    EXPECT_EQ(10u, file.GetPosition());
    EXPECT_EQ(10u, file.GetLength());
    file.SeekToBegin();
    char two[2];
    EXPECT_EQ(2u, file.Read(two, 2));
    EXPECT_EQ(std::string("01"), std::string(two, 2));
    EXPECT_EQ(7u, file.Seek(-3, CFile::end));
    EXPECT_EQ(8u, file.Seek(1, CFile::current));
    file.SetLength(4);  // the position moves back inside the shorter file
    EXPECT_EQ(4u, file.GetLength());
    EXPECT_EQ(4u, file.GetPosition());
    EXPECT_EQ(4u, file.SeekToEnd());
    EXPECT_EQ(CFileException::badSeek, CauseOf([&] { file.Seek(-5, CFile::begin); }));
    file.Flush();
    file.Close();
    EXPECT_EQ(CFile::hFileNull, file.m_hFile);
    EXPECT_EQ("0123", ReadFileText(L"data.bin"));
}

TEST(CFile, CreateTruncatesUnlessToldNotTo) {
    struct Case {
        UINT flags;
        const char* after;
    } const kCases[] = {
        {CFile::modeCreate | CFile::modeWrite, "new"},
        {CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, "newfile"},
        {CFile::modeWrite, "newfile"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags);
        WriteFileText(L"trunc.txt", "oldfile");
        CFile file(L"trunc.txt", c.flags);
        file.Write("new", 3);
        file.Close();
        EXPECT_EQ(c.after, ReadFileText(L"trunc.txt"));
    }
}

TEST(CFile, FailedOpenReportsCauseCodeAndName) {
    struct Case {
        LPCWSTR name;
        UINT flags;
        int cause;
        LONG osError;
    } const kCases[] = {
        {L"missing.bin", CFile::modeRead, CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
        {L"no\\such\\folder\\a.bin", CFile::modeCreate | CFile::modeWrite, CFileException::badPath,
         ERROR_PATH_NOT_FOUND},
        {L"", CFile::modeRead, CFileException::badPath, ERROR_INVALID_NAME},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(CStringA(c.name).GetString());
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.name, c.flags, &error));
        EXPECT_EQ(c.cause, error.m_cause);
        EXPECT_EQ(c.osError, error.m_lOsError);
        EXPECT_EQ(CString(c.name), error.m_strFileName);
        EXPECT_FALSE(file.Open(c.name, c.flags));  // without an exception object
        EXPECT_EQ(c.cause, CauseOf([&] { CFile thrown(c.name, c.flags); }));
    }
}

TEST(CFile, SharingModesLetInOnlyWhatTheyAllow) {
    WriteFileText(L"shared.txt", "x");
    struct Case {
        UINT first;
        UINT second;
        bool secondOpens;
    } const kCases[] = {
        {CFile::modeRead | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyNone, false},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareDenyNone, true},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeWrite | CFile::shareDenyNone, false},
        {CFile::modeRead | CFile::shareDenyRead, CFile::modeRead | CFile::shareDenyNone, false},
        {CFile::modeRead | CFile::shareDenyRead, CFile::modeWrite | CFile::shareDenyNone, true},
        {CFile::modeReadWrite | CFile::shareDenyNone, CFile::modeReadWrite | CFile::shareDenyNone, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        CFile first(L"shared.txt", c.first), second;
        CFileException error;
        EXPECT_EQ(c.secondOpens, !!second.Open(L"shared.txt", c.second, &error));
        if (!c.secondOpens) {
            EXPECT_EQ(CFileException::sharingViolation, error.m_cause);
        }
    }
}

TEST(CFile, WritingAReadOnlyHandleThrows) {
    WriteFileText(L"readonly.txt", "keep");
    CFile file(L"readonly.txt", CFile::modeRead);
    EXPECT_EQ(CFileException::accessDenied, CauseOf([&] { file.Write("x", 1); }));
    file.Abort();
    file.Abort();  // never fails, even twice
    EXPECT_EQ("keep", ReadFileText(L"readonly.txt"));
}

TEST(CFile, NamesRenameAndRemove) {
    WriteFileText(L"first.txt", "1");
    CFile file(L"first.txt", CFile::modeRead);
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    EXPECT_EQ(CString(folder) + L"\\first.txt", file.GetFilePath());
    EXPECT_EQ(CString(L"first.txt"), file.GetFileName());
    file.Close();

    CFile::Rename(L"first.txt", L"second.txt");
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"first.txt"));
    EXPECT_EQ("1", ReadFileText(L"second.txt"));
    EXPECT_EQ(CFileException::fileNotFound, CauseOf([] { CFile::Rename(L"first.txt", L"third.txt"); }));
    CFile::Remove(L"second.txt");
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"second.txt"));
    EXPECT_EQ(CFileException::fileNotFound, CauseOf([] { CFile::Remove(L"second.txt"); }));
}

TEST(CFileException, OsErrorsMapToCauses) {
    struct Case {
        LONG osError;
        int cause;
    } const kCases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {12345, CFileException::genericException},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.osError)) << c.osError;
}
