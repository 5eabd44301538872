#include "desktop/rules/Rtf.h"

#include <algorithm>
#include <string>

#include "core/Chaines.h"
#include "platform/Hexa.h"

namespace desktop::rules {

namespace {

constexpr int kProfondeurMax = 256;

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
int Hexa(char c) { return platform::ValeurChiffreHexa(static_cast<unsigned char>(c)); }

// The bytes that end a run of plain text.
bool EstSpecial(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

// What a group's text goes to.
enum class TDestination : uint8_t { Texte, Polices, Couleurs, Ignoree };

struct TEtat {
  TStyleRtf Style;
  TDestination Destination = TDestination::Texte;
  int32_t SautUnicode = 1;  // \uc: characters that stand for a \u
};

// Destinations whose text is not part of the document.
bool DestinationIgnoree(std::string_view m) {
  for (std::string_view d : {"info", "stylesheet", "pict", "header", "footer", "headerl", "headerr", "footerl",
                             "footerr", "object", "themedata", "colorschememapping", "latentstyles", "listtable",
                             "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "filetbl", "fldinst", "bkmkstart",
                             "bkmkend", "datastore", "footnote", "annotation"})
    if (m == d) return true;
  return false;
}

class TLecteurRtf {
 public:
  explicit TLecteurRtf(std::string_view o) : FO(o), FAnsi(core::TEncodageTexte::Defaut()) {}

  TDocumentRtf Lire() {
    if (FO.substr(0, 5) != "{\\rtf") Erreur("\"{\\rtf\" attendu");
    FPile.push_back({});
    ++FI;  // the opening brace
    NouveauParagraphe();
    while (!FPile.empty()) {
      if (FI >= FO.size()) Erreur("accolade fermante manquante");
      const char c = FO[FI];
      if (c == '{') {
        ++FI;
        if (FPile.size() >= kProfondeurMax) Erreur("groupes trop imbriqués");
        FPile.push_back(FPile.back());
        FDebutGroupe = true;
        continue;
      }
      if (c == '}') {
        ++FI;
        FermerGroupe();
        continue;
      }
      if (c == '\\') {
        ControleOuEchappement();
        FDebutGroupe = false;
        continue;
      }
      FDebutGroupe = false;
      if (c == '\r' || c == '\n') {
        ++FI;
        continue;
      }
      // A run of plain bytes is decoded and added at once.
      const size_t debut = FI;
      while (FI < FO.size() && !EstSpecial(FO[FI])) ++FI;
      Caractere(FAnsi->DepuisOctets(FO.substr(debut, FI - debut)));
    }
    // Only blanks may follow the final brace.
    for (; FI < FO.size(); ++FI)
      if (FO[FI] != '\r' && FO[FI] != '\n' && FO[FI] != ' ' && FO[FI] != '\0') Erreur("texte après la fin du document");
    // A trailing empty paragraph is the last \par's, not a paragraph.
    if (FDoc.Paragraphes.size() > 1 && FDoc.Paragraphes.back().Segments.empty()) FDoc.Paragraphes.pop_back();
    return std::move(FDoc);
  }

 private:
  [[noreturn]] void Erreur(const char* AQuoi) const {
    throw ELectureRtf("Texte RTF illisible à l'octet " + std::to_string(FI) + " : " + AQuoi);
  }
  TEtat& Etat() { return FPile.back(); }

  void FermerGroupe() {
    const TDestination d = Etat().Destination;
    FPile.pop_back();
    if (d == TDestination::Polices && !FPile.empty() && FPile.back().Destination == TDestination::Polices) FinPolice();
  }

  void NouveauParagraphe() {
    TParagrapheRtf p;
    p.Alignement = FAlignement;
    FDoc.Paragraphes.push_back(std::move(p));
  }

  void Caractere(const core::String& s) {
    switch (Etat().Destination) {
      case TDestination::Texte: {
        auto& segs = FDoc.Paragraphes.back().Segments;
        if (segs.empty() || !(segs.back().Style == Etat().Style)) segs.push_back({{}, Etat().Style});
        segs.back().Texte += s;
        break;
      }
      case TDestination::Polices:
        for (char16_t c : s) {
          if (c == u';')
            FinPolice();
          else
            FNomPolice += c;
        }
        break;
      case TDestination::Couleurs:
        for (char16_t c : s)
          if (c == u';') {
            FCouleur.Auto = !FCouleurVue;
            FDoc.Couleurs.push_back(FCouleur);
            FCouleur = {};
            FCouleurVue = false;
          } else if (c != u' ') {
            Erreur("caractère inattendu dans la table des couleurs");
          }
        break;
      case TDestination::Ignoree: break;
    }
  }

  void FinPolice() {
    if (FPolice < 0) return;
    if (FDoc.Polices.size() <= static_cast<size_t>(FPolice)) FDoc.Polices.resize(static_cast<size_t>(FPolice) + 1);
    // Trim the blanks around the name.
    while (!FNomPolice.empty() && FNomPolice.front() == u' ') FNomPolice.erase(0, 1);
    while (!FNomPolice.empty() && FNomPolice.back() == u' ') FNomPolice.pop_back();
    FDoc.Polices[static_cast<size_t>(FPolice)] = FNomPolice;
    FNomPolice.clear();
    FPolice = -1;
  }

  void ControleOuEchappement() {
    ++FI;  // the backslash
    if (FI >= FO.size()) Erreur("échappement coupé");
    const char c = FO[FI];
    if (!EstLettre(c)) {
      ++FI;
      switch (c) {
        case '\\': Caractere(u"\\"); return;
        case '{': Caractere(u"{"); return;
        case '}': Caractere(u"}"); return;
        case '~': Caractere(u"\u00a0"); return;
        case '-': return;  // optional hyphen
        case '_': Caractere(u"\u2011"); return;
        case '\r':
        case '\n': FinParagraphe(); return;
        case '*':
          if (!FDebutGroupe) Erreur("\"\\*\" hors du début d'un groupe");
          Etat().Destination = TDestination::Ignoree;
          return;
        case '\'': {
          if (FI + 2 > FO.size()) Erreur("\"\\'\" coupé");
          const int h = Hexa(FO[FI]), l = Hexa(FO[FI + 1]);
          if (h < 0 || l < 0) Erreur("chiffres hexadécimaux attendus après \"\\'\"");
          FI += 2;
          const char octet = static_cast<char>(h * 16 + l);
          Caractere(FAnsi->DepuisOctets(std::string_view(&octet, 1)));
          return;
        }
        default: Erreur("échappement inconnu");
      }
    }
    const size_t debut = FI;
    while (FI < FO.size() && EstLettre(FO[FI])) ++FI;
    if (FI - debut > 32) Erreur("mot de contrôle trop long");
    const std::string_view mot = FO.substr(debut, FI - debut);
    bool avecParametre = false;
    int64_t parametre = 0;
    bool negatif = false;
    if (FI < FO.size() && FO[FI] == '-') {
      negatif = true;
      ++FI;
    }
    const size_t debutNombre = FI;
    while (FI < FO.size() && EstChiffre(FO[FI])) {
      parametre = parametre * 10 + (FO[FI++] - '0');
      if (FI - debutNombre > 10) Erreur("paramètre trop long");
    }
    avecParametre = FI > debutNombre;
    if (negatif && !avecParametre) Erreur("paramètre attendu après \"-\"");
    if (negatif) parametre = -parametre;
    if (FI < FO.size() && FO[FI] == ' ') ++FI;  // the delimiting space belongs to the word
    Mot(mot, avecParametre, parametre);
  }

  void FinParagraphe() {
    if (Etat().Destination != TDestination::Texte) return;
    NouveauParagraphe();
  }

  void Mot(std::string_view m, bool AAvec, int64_t p) {
    TEtat& e = Etat();
    TStyleRtf& s = e.Style;
    const bool actif = !AAvec || p != 0;
    const auto borne = [](int64_t v) { return static_cast<int32_t>(v < 0 ? 0 : v > 100000 ? 100000 : v); };
    if (e.Destination == TDestination::Couleurs) {
      if (m == "red" || m == "green" || m == "blue") {
        const auto v = static_cast<uint8_t>(borne(p) > 255 ? 255 : borne(p));
        (m == "red" ? FCouleur.Rouge : m == "green" ? FCouleur.Vert : FCouleur.Bleu) = v;
        FCouleurVue = true;
      }
      return;
    }
    if (e.Destination == TDestination::Ignoree) return;
    if (FDebutGroupe && DestinationIgnoree(m)) {
      e.Destination = TDestination::Ignoree;
      return;
    }
    if (m == "fonttbl") {
      e.Destination = TDestination::Polices;
      return;
    }
    if (m == "colortbl") {
      e.Destination = TDestination::Couleurs;
      FCouleur = {};
      return;
    }
    if (e.Destination == TDestination::Polices) {
      if (m == "f") {
        FPolice = borne(p) > 4096 ? -1 : borne(p);
        FNomPolice.clear();
      }
      return;
    }
    if (m == "b") s.Gras = actif;
    else if (m == "i") s.Italique = actif;
    else if (m == "ul") s.Souligne = actif;
    else if (m == "ulnone") s.Souligne = false;
    else if (m == "strike") s.Barre = actif;
    else if (m == "f") s.Police = borne(p);
    else if (m == "fs") s.DemiPoints = AAvec ? borne(p) : 24;
    else if (m == "cf") s.Couleur = borne(p);
    else if (m == "plain") s = TStyleRtf{};
    else if (m == "pard") SetAlignement(TAlignementRtf::Gauche);
    else if (m == "ql") SetAlignement(TAlignementRtf::Gauche);
    else if (m == "qc") SetAlignement(TAlignementRtf::Centre);
    else if (m == "qr") SetAlignement(TAlignementRtf::Droite);
    else if (m == "qj") SetAlignement(TAlignementRtf::Justifie);
    else if (m == "par") FinParagraphe();
    else if (m == "line") Caractere(u"\n");
    else if (m == "tab") Caractere(u"\t");
    else if (m == "uc") e.SautUnicode = borne(p) > 16 ? 16 : borne(p);
    else if (m == "u") {
      // A negative value is the signed 16-bit form of the code unit.
      const int64_t v = p < 0 ? p + 65536 : p;
      if (v < 0 || v > 0xFFFF) Erreur("\"\\u\" hors des unités UTF-16");
      Caractere(core::String(1, static_cast<char16_t>(v)));
      SauterRemplacement(e.SautUnicode);
    }
    // Any other word is a setting we do not keep.
  }

  // The characters standing for a \u in readers without Unicode.
  void SauterRemplacement(int32_t n) {
    for (int32_t k = 0; k < n && FI < FO.size();) {
      const char c = FO[FI];
      if (c == '{' || c == '}') return;
      if (c == '\\') {
        if (FI + 1 < FO.size() && FO[FI + 1] == '\'') {
          FI = std::min(FO.size(), FI + 4);
        } else {
          ++FI;
          while (FI < FO.size() && EstLettre(FO[FI])) ++FI;
          if (FI < FO.size() && FO[FI] == '-') ++FI;
          while (FI < FO.size() && EstChiffre(FO[FI])) ++FI;
          if (FI < FO.size() && FO[FI] == ' ') ++FI;
        }
      } else {
        ++FI;
      }
      ++k;
    }
  }

  void SetAlignement(TAlignementRtf a) {
    FAlignement = a;
    // A paragraph takes the alignment set before its first character.
    if (FDoc.Paragraphes.back().Segments.empty()) FDoc.Paragraphes.back().Alignement = a;
  }

  std::string_view FO;
  size_t FI = 0;
  core::PEncodageTexte FAnsi;
  std::vector<TEtat> FPile;
  TDocumentRtf FDoc;
  TAlignementRtf FAlignement = TAlignementRtf::Gauche;
  bool FDebutGroupe = false;
  int32_t FPolice = -1;
  core::String FNomPolice;
  TCouleurRtf FCouleur;
  bool FCouleurVue = false;
};

void EcrireTexte(std::string& r, core::StringView t, const core::TEncodageTexte& ansi) {
  for (const char16_t c : t) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c == u'\n') {
      r += "\\line ";
    } else if (c == u'\t') {
      r += "\\tab ";
    } else if (c >= 32 && c < 127) {
      r += static_cast<char>(c);
    } else {
      // Windows-1252 when it holds the character, else \u with "?".
      const std::string o = ansi.VersOctets(core::StringView(&c, 1));
      if (o.size() == 1 && ansi.DepuisOctets(o) == core::String(1, c) && c >= 32) {
        r += "\\'";
        r += platform::ChiffreHexa(static_cast<unsigned char>(o[0]) >> 4);
        r += platform::ChiffreHexa(static_cast<unsigned char>(o[0]));
      } else {
        r += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
      }
    }
  }
}

}  // namespace

TDocumentRtf LireRtf(std::string_view AOctets) { return TLecteurRtf(AOctets).Lire(); }

std::string EcrireRtf(const TDocumentRtf& d) {
  const core::PEncodageTexte ansi = core::TEncodageTexte::Defaut();
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
  if (!d.Polices.empty()) {
    r += "{\\fonttbl";
    for (size_t i = 0; i < d.Polices.size(); ++i) {
      r += "{\\f" + std::to_string(i) + " ";
      EcrireTexte(r, d.Polices[i], *ansi);
      r += ";}";
    }
    r += "}";
  }
  if (!d.Couleurs.empty()) {
    r += "{\\colortbl";
    for (const TCouleurRtf& c : d.Couleurs) {
      if (!c.Auto)
        r += "\\red" + std::to_string(c.Rouge) + "\\green" + std::to_string(c.Vert) + "\\blue" + std::to_string(c.Bleu);
      r += ";";
    }
    r += "}";
  }
  r += "\r\n";
  for (size_t ip = 0; ip < d.Paragraphes.size(); ++ip) {
    const TParagrapheRtf& p = d.Paragraphes[ip];
    static constexpr const char* kAlignements[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    r += "\\pard";
    r += kAlignements[static_cast<int>(p.Alignement)];
    for (const TSegmentRtf& s : p.Segments) {
      const TStyleRtf& st = s.Style;
      r += "{\\plain";
      if (st.Gras) r += "\\b";
      if (st.Italique) r += "\\i";
      if (st.Souligne) r += "\\ul";
      if (st.Barre) r += "\\strike";
      r += "\\f" + std::to_string(st.Police) + "\\fs" + std::to_string(st.DemiPoints);
      if (st.Couleur) r += "\\cf" + std::to_string(st.Couleur);
      r += " ";
      EcrireTexte(r, s.Texte, *ansi);
      r += "}";
    }
    // The reader takes an empty paragraph after the last \par for that
    // \par's own end: an empty last paragraph gets one more to stay.
    if (ip + 1 < d.Paragraphes.size() || (ip > 0 && p.Segments.empty())) r += "\\par\r\n";
  }
  r += "}";
  return r;
}

}  // namespace desktop::rules
