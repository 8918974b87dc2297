// alir class ...: the class folder's commands, on the device's data folder.
#pragma once

#include <string>

namespace alir {

int class_main(int argc, char** argv);

}  // namespace alir
