#pragma once
// Marks a label's font in templates; it has no fields and no behaviour of its own.

namespace Marovia {

class FontTextTmp {};

}  // namespace Marovia
