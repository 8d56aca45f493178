#include "platform/system/LargeMemory.h"

#include <sys/mman.h>

void preferLargePages(char *data, qsizetype size)
{
    // Only the large pages that lie wholly within the buffer; advice is no promise, so its failure
    // changes nothing.
    constexpr quintptr large = quintptr(2) << 20;
    const quintptr begin = (quintptr(data) + large - 1) & ~(large - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(large - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
