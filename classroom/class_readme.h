// The texts alir class init writes for the teacher, in French: LISEZMOI.txt
// and the head of eleves.txt.
#pragma once

#include <string>
#include <string_view>

namespace alir {

std::string class_readme(std::string_view class_name);

// The comment lines eleves.txt starts with.
std::string roster_head();

}  // namespace alir
