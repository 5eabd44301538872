#pragma once
// For tests and benchmarks that write PDF files: a private temporary
// folder removed afterwards, and the poppler tools' answers on a file.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace platform::essai {

class TDossierEssai {
 public:
  TDossierEssai() {
    std::string modele = (std::filesystem::temp_directory_path() / "quorvel-XXXXXX").string();
    if (::mkdtemp(modele.data())) FChemin = modele;
  }
  ~TDossierEssai() {
    std::error_code ec;
    std::filesystem::remove_all(FChemin, ec);
  }
  TDossierEssai(const TDossierEssai&) = delete;
  TDossierEssai& operator=(const TDossierEssai&) = delete;
  const std::filesystem::path& Chemin() const { return FChemin; }

 private:
  std::filesystem::path FChemin;
};

// The command's standard output (its arguments are test paths, quoted by Cite).
inline std::string SortieCommande(const std::string& ACommande) {
  std::string r;
  if (FILE* f = ::popen((ACommande + " 2>/dev/null").c_str(), "r")) {
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) r.append(b, n);
    ::pclose(f);
  }
  return r;
}

inline std::string Cite(const std::filesystem::path& P) { return "'" + P.string() + "'"; }

// pdfinfo's answer on pages 1 to 9, runs of blanks made one.
inline std::string InfoPdf(const std::filesystem::path& P) {
  std::string r;
  for (char c : SortieCommande("pdfinfo -f 1 -l 9 " + Cite(P)))
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}

// pdfinfo's page count; -1 when it does not read the file.
inline int PagesPdf(const std::filesystem::path& P) {
  const std::string s = InfoPdf(P);
  const size_t i = s.find("Pages:");
  return i == std::string::npos ? -1 : std::stoi(s.substr(i + 6));
}

inline std::string TextePdf(const std::filesystem::path& P) { return SortieCommande("pdftotext -layout " + Cite(P) + " -"); }

// Page N of the PDF as PNG bytes at that resolution.
inline std::string PagePngPdf(const std::filesystem::path& P, int N, int APpp) {
  return SortieCommande("pdftoppm -png -r " + std::to_string(APpp) + " -f " + std::to_string(N) + " -l " +
                        std::to_string(N) + " -singlefile " + Cite(P));
}

}  // namespace platform::essai
