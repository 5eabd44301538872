#pragma once
// Decoding of what a request carries in its target and body: percent-encoded
// text, URL-encoded forms and multipart forms. Bytes stay UTF-8 here; the
// connection turns names and values into text. Every reader refuses malformed
// input (false and a reason) instead of guessing, so the server answers 400.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class CorpsFichierHttp;
}

namespace webserver {

using TChampsFormulaire = std::vector<std::pair<std::string, std::string>>;

struct TPartieFormulaire {
  std::string Nom;
  std::string NomFichier;
  std::string TypeContenu;
  std::string Donnees;
  // A large part of a body received into a file stays there: its bytes are
  // [Debut, Debut + Taille) of that file, and Donnees is empty.
  bool EnFichier = false;
  uint64_t Debut = 0;
  uint64_t Taille = 0;
};

// Parts of a body in a file at most this large are read into memory.
inline constexpr size_t kTaillePartieEnMemoire = 64 * 1024;

// "%41" -> "A"; with APlusEstEspace, "+" -> " " (form and query encoding).
// False on a "%" not followed by two hexadecimal digits.
bool DecoderPourcent(std::string_view ATexte, std::string& ASortie, bool APlusEstEspace);
std::string EncoderPourcent(std::string_view ATexte);

// "a=1&b=2"; false when an escape is invalid.
bool AnalyserUrlEncode(std::string_view ATexte, TChampsFormulaire& AChamps);

// The boundary parameter of a multipart content type, empty when absent.
std::string BoundaryMultipart(std::string_view ATypeContenu);
// Whole multipart/form-data body; false when the closing boundary is missing,
// a part has no header end or no name.
bool AnalyserMultipart(std::string_view ACorps, std::string_view ABoundary, std::vector<TPartieFormulaire>& AParties,
                       std::string& AErreur);
// The same, of a body received into a file, read through a bounded buffer:
// a part over kTaillePartieEnMemoire stays in the file (EnFichier), and a
// part's headers over that size are refused.
bool AnalyserMultipart(const platform::CorpsFichierHttp& ACorps, std::string_view ABoundary,
                       std::vector<TPartieFormulaire>& AParties, std::string& AErreur);

// A parameter of a header value: ATexte = `form-data; name="x"`, "name" -> "x".
std::string ParametreEntete(std::string_view ATexte, std::string_view ANom);

}  // namespace webserver
