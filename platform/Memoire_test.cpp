#include "platform/Memoire.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Which pages of [p, p + n) are resident, one flag per page.
std::vector<bool> Residentes(void* p, size_t n) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> v((n + page - 1) / page);
  if (::mincore(p, n, v.data()) != 0) return {};
  std::vector<bool> r;
  for (unsigned char c : v) r.push_back(c & 1);
  return r;
}

// A freed block below what the heap still holds keeps its pages until they
// are given back; the live blocks around it keep their content.
TEST(Memoire, FreePagesInsideTheHeapAreGivenBack) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "only glibc's heap is trimmed";
#endif
#if defined(QUORVEL_SANITIZE)
  GTEST_SKIP() << "the sanitizer's allocator, not glibc's heap, holds the blocks";
#endif
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  // In the heap rather than mapped apart, as the server sets it.
  ASSERT_NE(mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024), 0);
  const size_t n = 256 * page;
  auto* avant = static_cast<char*>(std::malloc(64));
  auto* bloc = static_cast<char*>(std::malloc(n));
  ASSERT_TRUE(avant && bloc);
  // Something live above the block keeps it off the heap's top (a small
  // block may come from a hole below it: taken until one is above).
  std::vector<char*> dessous;
  char* apres = nullptr;
  while (!apres) {
    auto* p = static_cast<char*>(std::malloc(64));
    ASSERT_NE(p, nullptr);
    (p > bloc ? apres : dessous.emplace_back()) = p;
  }
  std::memset(avant, 0x11, 64);
  std::memset(bloc, 0x5A, n);
  std::memset(apres, 0x22, 64);
  auto* interieur = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(bloc) + 4 * page) & ~(page - 1));
  const size_t taille = 128 * page;
  std::free(bloc);
  platform::RendrePagesLibres();
  const std::vector<bool> r = Residentes(interieur, taille);
  ASSERT_EQ(r.size(), 128u);
  size_t residentes = 0;
  for (bool b : r) residentes += b;
  EXPECT_EQ(residentes, 0u);
  for (int i = 0; i < 64; ++i) {
    ASSERT_EQ(avant[i], 0x11);
    ASSERT_EQ(apres[i], 0x22);
  }
  std::free(avant);
  std::free(apres);
  for (char* p : dessous) std::free(p);
}

// The whole pages inside the range are taken, not the partial ones at its
// ends; what was written before stays.
TEST(Memoire, PreparedPagesAreResidentAndKeepTheirContent) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t n = 64 * page;
  void* m = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(m, MAP_FAILED);
  auto* p = static_cast<uint8_t*>(m);
  std::memset(p + 10 * page, 0x5A, page);
  std::vector<bool> avant = Residentes(p, n);
  ASSERT_EQ(avant.size(), 64u);
  EXPECT_FALSE(avant[3]);
  EXPECT_TRUE(avant[10]);

  if (!platform::PreparerPages(p + page / 2, 40 * page)) {  // pages 1 to 39 whole, 0 and 40 partial
    ::munmap(m, n);
    GTEST_SKIP() << "this kernel does not take pages in advance";
  }
  std::vector<bool> apres = Residentes(p, n);
  EXPECT_FALSE(apres[0]);
  for (size_t i = 1; i < 40; ++i) EXPECT_TRUE(apres[i]) << "page " << i;
  EXPECT_FALSE(apres[40]);
  EXPECT_FALSE(apres[50]);
  for (size_t i = 0; i < page; ++i) ASSERT_EQ(p[10 * page + i], 0x5A);
  EXPECT_EQ(p[5 * page], 0);

  EXPECT_TRUE(platform::PreparerPages(nullptr, page));  // nothing to do
  EXPECT_TRUE(platform::PreparerPages(p + 1, page - 2));  // no whole page
  EXPECT_FALSE(Residentes(p, n)[0]);
  ::munmap(m, n);
}

// Whether the mapping holding address a is advised for huge pages.
bool ConseilleePagesEnormes(uintptr_t a) {
  std::ifstream smaps("/proc/self/smaps");
  std::string ligne;
  bool dedans = false;
  while (std::getline(smaps, ligne)) {
    uintptr_t debut = 0, fin = 0;
    char tiret = 0;
    std::istringstream l(ligne);
    if (l >> std::hex >> debut >> tiret >> fin && tiret == '-') {
      dedans = debut <= a && a < fin;
    } else if (dedans && ligne.rfind("VmFlags:", 0) == 0) {
      return (ligne + " ").find(" hg ") != std::string::npos;
    }
  }
  return false;
}

// The whole huge pages inside a range are asked as huge pages, the rest of
// the range and what lies around it are not; content stays.
TEST(Memoire, PreparedRangeAsksItsWholeHugePages) {
  const size_t h = platform::TaillePageEnorme();
  if (h == 0) GTEST_SKIP() << "no transparent huge pages here";
  void* m = ::mmap(nullptr, 5 * h, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(m, MAP_FAILED);
  const uintptr_t a = (reinterpret_cast<uintptr_t>(m) + h - 1) & ~(h - 1);
  auto* p = reinterpret_cast<uint8_t*>(a);
  p[h + 5] = 0x77;
  if (!platform::PreparerPages(p + h / 2, 2 * h + h / 2)) {  // huge pages 1 and 2 whole, 0 half
    ::munmap(m, 5 * h);
    GTEST_SKIP() << "this kernel does not take pages in advance";
  }
  EXPECT_TRUE(ConseilleePagesEnormes(a + h));
  EXPECT_TRUE(ConseilleePagesEnormes(a + 3 * h - 1));
  EXPECT_FALSE(ConseilleePagesEnormes(a + h / 2)) << "a partial huge page stays ordinary";
  EXPECT_FALSE(ConseilleePagesEnormes(a + 3 * h)) << "nothing past the range";
  EXPECT_EQ(p[h + 5], 0x77);
  EXPECT_EQ(p[2 * h], 0);
  ::munmap(m, 5 * h);
}

}  // namespace
