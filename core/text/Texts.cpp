/*
 * Builds the help for command-line parameters once, as a Russian text paired with its English, and
 * hands back the same string on every later call.
 */
#include "Texts.h"

namespace dovin::texts {

// Callers get a reference to one stored string rather than a new copy for each message.
const std::string& ParameterHelp() {
    // A function-local static is built on the first call only, and the language guarantees that
    // build happens once even with threads. CatalogText keeps both texts and returns the Russian
    // as Windows-1251. Every line ends in "\r\n", and the doubled backslashes of the example paths
    // stand for single ones. The example line uses all seven column letters IDTSEPN, followed by
    // the optional 1.
    static const std::string help = CatalogText(
        "Если вы хотите запускать программу с параметрами,\r\n"
        "то учитывайте следующие особенности:\r\n"
        "- параметры разделяются пробелом;\r\n"
        "- 1-ый параметр - это имя загружаемого файла статистики \r\n"
        "(имя НЕ должно содержать пробелов);\r\n"
        "- 2-й параметр - это имя и путь сохраняемого файла\r\n"
        "(имя НЕ должно содержать пробелов);\r\n"
        "- 3-й параметр необязателен, но если он будет, \r\n"
        "     то это должна быть строка вида IDTSEP, где:\r\n"
        "-- I  - это выводить ID заезда\r\n"
        "-- D - это выводить Дату\r\n"
        "-- T - это выводить Время\r\n"
        "-- S - это выводить Скорость\r\n"
        "-- E - это выводить Ошибки\r\n"
        "-- P - это выводить Процент ошибок\r\n"
        "-- N - это выводить Номер заезда\r\n"
        "третий параметр может быть и неполным, \r\n"
        "в этом случает выведется только то, что в нем указано.\r\n"
        "- 4-й параметр \"1\" сообщать об окончании работы (необязателен).\r\n"
        "\r\n"
        "\r\n"
        "Пример параметрической строки:\r\n"
        "Dovin.exe D:\\normal.csv D:\\Рекорды.csv IDTSEPN 1",
        "If you want to start the program with parameters,\r\n"
        "keep the following in mind:\r\n"
        "- the parameters are separated by a blank;\r\n"
        "- the 1st parameter is the name of the statistics file to load \r\n"
        "(the name must NOT contain blanks);\r\n"
        "- the 2nd parameter is the name and path of the file to save\r\n"
        "(the name must NOT contain blanks);\r\n"
        "- the 3rd parameter is optional, but when given, \r\n"
        "     it must be a string such as IDTSEP, where:\r\n"
        "-- I  - writes the race ID\r\n"
        "-- D - writes the Date\r\n"
        "-- T - writes the Time\r\n"
        "-- S - writes the Speed\r\n"
        "-- E - writes the Errors\r\n"
        "-- P - writes the error Percentage\r\n"
        "-- N - writes the race Number\r\n"
        "the third parameter may be incomplete, \r\n"
        "and then only what it names is written.\r\n"
        "- the 4th parameter \"1\" asks for a notice when the work is done (optional).\r\n"
        "\r\n"
        "\r\n"
        "An example of a parameter line:\r\n"
        "Dovin.exe D:\\normal.csv D:\\Records.csv IDTSEPN 1");
    // The reference stays valid for the rest of the program, because the string it names is
    // static.
    return help;
}

}  // namespace dovin::texts
