# Writes xlwt_book.xls: what the reader's tests expect of it is written out by hand in the tests.
import sys
import xlwt

book = xlwt.Workbook(encoding="utf-8")
blank = xlwt.easyxf("pattern: pattern solid;")

values = book.add_sheet("Values")
values.write(0, 0, "Name")
values.write(0, 1, "Value")
numbers = [1, -7, 123456789, 2.5, 0.125, 1e10, -0.01, 3.0, 536870911]
for row, number in enumerate(numbers, start=1):
    values.write(row, 1, number)
texts = ["plain", "Gr\u00fc\u00dfe", "\u65e5\u672c\u8a9e", "mixed \u00e9 \u4e2d"]
for row, text in enumerate(texts, start=1):
    values.write(row, 0, text)
values.write(5, 0, True)
values.write(6, 0, False)
# Runs of blank cells and of whole numbers are written as one record each.
for column in range(2, 6):
    values.write(3, column, None, blank)
for column in range(2, 6):
    values.write(4, column, column * 10)
values.write(12, 3, "last")

shared = book.add_sheet("Shared")
# More text than one record holds, so that the table of shared strings runs on in CONTINUE records,
# some strings of them 8-bit and some 16-bit.
for row in range(600):
    if row % 3 == 0:
        shared.write(row, 0, "row %04d \u0394 wide text that needs two bytes a character" % row)
    else:
        shared.write(row, 0, "row %04d narrow text stored one byte a character" % row)
shared.write(600, 0, "x" * 9000)

book.save(sys.argv[1])
