#include "multiTestMain.h"
#include "tst_image.h"

int main(int argc, char** argv) {
    return zelrtest::runAll<QCoreApplication, TestImageLayout, TestSceneRecords, TestStore, TestDefaultData>(argc,
                                                                                                          argv);
}
