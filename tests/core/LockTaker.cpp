// A second copy of the program, as far as the data-folder lock goes: once a line arrives on its
// input it takes the lock at the path it is given, writes the state that came of it as a number
// and the detail on one line, and holds what it took until its input ends.
#include "core/DataFolderLock.h"

#include <iostream>
#include <QCoreApplication>
#include <string>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    std::string line;
    if (!std::getline(std::cin, line))
        return 2;
    DataFolderLock lock(QString::fromLocal8Bit(argv[1]));
    const DataFolderLock::Outcome outcome = lock.Take();
    std::cout << static_cast<int>(outcome.state) << ' ' << outcome.detail.toStdString() << std::endl;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
