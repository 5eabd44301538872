#include "webserver/HttpFormulaire.h"
#include "platform/Hexa.h"
#include "platform/HttpServeur.h"

#include <strings.h>

#include <algorithm>

namespace webserver {

namespace {
int Hex(char c) { return platform::ValeurChiffreHexa(static_cast<unsigned char>(c)); }

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool CommencePar(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && strncasecmp(s.data(), p.data(), p.size()) == 0;
}
}  // namespace

bool DecoderPourcent(std::string_view ATexte, std::string& ASortie, bool APlusEstEspace) {
  // Most paths and parameters hold nothing to decode: what comes before the
  // first escape is copied whole, as the byte loop costs more than the
  // request's parsing otherwise.
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] != '%' && (ATexte[i] != '+' || !APlusEstEspace)) ++i;
  // Appending to an emptied string takes a plainer path than assign.
  ASortie.clear();
  ASortie.append(ATexte.data(), i);
  if (i == ATexte.size()) return true;
  ASortie.reserve(ATexte.size());
  for (; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '%') {
      if (i + 2 >= ATexte.size()) return false;
      const int h = Hex(ATexte[i + 1]), l = Hex(ATexte[i + 2]);
      if (h < 0 || l < 0) return false;
      ASortie.push_back(static_cast<char>(h * 16 + l));
      i += 2;
    } else if (c == '+' && APlusEstEspace) {
      ASortie.push_back(' ');
    } else {
      ASortie.push_back(c);
    }
  }
  return true;
}

std::string EncoderPourcent(std::string_view ATexte) {
  std::string r;
  for (unsigned char c : ATexte) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      r.push_back(static_cast<char>(c));
    } else {
      r.push_back('%');
      r.push_back(platform::ChiffreHexa(c >> 4, true));
      r.push_back(platform::ChiffreHexa(c, true));
    }
  }
  return r;
}

bool AnalyserUrlEncode(std::string_view ATexte, TChampsFormulaire& AChamps) {
  while (!ATexte.empty()) {
    const size_t et = ATexte.find('&');
    const std::string_view paire = ATexte.substr(0, et);
    ATexte = et == std::string_view::npos ? std::string_view() : ATexte.substr(et + 1);
    if (paire.empty()) continue;
    const size_t egal = paire.find('=');
    // Decoded where the field lies; a refused one is taken back.
    auto& [nom, valeur] = AChamps.emplace_back();
    if (!DecoderPourcent(paire.substr(0, egal), nom, true) ||
        (egal != std::string_view::npos && !DecoderPourcent(paire.substr(egal + 1), valeur, true))) {
      AChamps.pop_back();
      return false;
    }
  }
  return true;
}

std::string ParametreEntete(std::string_view ATexte, std::string_view ANom) {
  size_t i = 0;
  while (i < ATexte.size()) {
    const size_t pv = ATexte.find(';', i);
    // Quoted values may hold ';': scan to the closing quote.
    std::string_view morceau = Rogner(ATexte.substr(i, pv == std::string_view::npos ? std::string_view::npos : pv - i));
    const size_t egal = morceau.find('=');
    if (egal != std::string_view::npos && Rogner(morceau.substr(0, egal)).size() == ANom.size() &&
        CommencePar(Rogner(morceau.substr(0, egal)), ANom)) {
      const size_t debutValeur = i + (morceau.data() - (ATexte.data() + i)) + egal + 1;
      std::string_view reste = Rogner(ATexte.substr(debutValeur));
      if (!reste.empty() && reste.front() == '"') {
        std::string r;
        for (size_t k = 1; k < reste.size(); ++k) {
          if (reste[k] == '\\' && k + 1 < reste.size()) r.push_back(reste[++k]);
          else if (reste[k] == '"') return r;
          else r.push_back(reste[k]);
        }
        return r;
      }
      return std::string(Rogner(reste.substr(0, reste.find(';'))));
    }
    if (pv == std::string_view::npos) break;
    i = pv + 1;
  }
  return {};
}

std::string BoundaryMultipart(std::string_view ATypeContenu) {
  if (!CommencePar(Rogner(ATypeContenu), "multipart/")) return {};
  return ParametreEntete(ATypeContenu, "boundary");
}

namespace {

// A multipart body in memory, as the reader below walks it.
class SourceMemoire {
 public:
  static constexpr size_t kEntetesMax = std::string_view::npos;
  explicit SourceMemoire(std::string_view ACorps) : FCorps(ACorps) {}
  size_t Trouver(std::string_view AMotif, size_t ADepuis) { return FCorps.find(AMotif, ADepuis); }
  std::string_view Extraire(size_t APosition, size_t ATaille) {
    return FCorps.substr(std::min(APosition, FCorps.size()), ATaille);
  }
  void Donnees(TPartieFormulaire& APartie, size_t ADebut, size_t ATaille) {
    APartie.Donnees = std::string(FCorps.substr(ADebut, ATaille));
  }
  bool Echec() const { return false; }

 private:
  std::string_view FCorps;
};

// A multipart body in a file, searched a window at a time.
class SourceFichier {
 public:
  static constexpr size_t kEntetesMax = kTaillePartieEnMemoire;
  explicit SourceFichier(const platform::CorpsFichierHttp& ACorps) : FCorps(ACorps) {}
  size_t Trouver(std::string_view AMotif, size_t ADepuis) {
    constexpr size_t kFenetre = 64 * 1024;
    FFenetre.resize(kFenetre + AMotif.size());
    for (uint64_t p = ADepuis; p < FCorps.Taille();) {
      const int64_t n = FCorps.Lire(p, FFenetre.data(), FFenetre.size());
      if (n <= 0) {
        FEchec = true;
        return std::string_view::npos;
      }
      const size_t lus = static_cast<size_t>(n);
      if (const size_t i = std::string_view(FFenetre.data(), lus).find(AMotif); i != std::string_view::npos)
        return static_cast<size_t>(p) + i;
      if (p + lus >= FCorps.Taille() || lus < AMotif.size()) break;
      // The next window starts where a match cut by this one's end begins.
      p += lus - AMotif.size() + 1;
    }
    return std::string_view::npos;
  }
  std::string_view Extraire(size_t APosition, size_t ATaille) {
    FExtrait.resize(std::min<uint64_t>(ATaille, FCorps.Taille() - std::min<uint64_t>(APosition, FCorps.Taille())));
    size_t lus = 0;
    while (lus < FExtrait.size()) {
      const int64_t n = FCorps.Lire(APosition + lus, FExtrait.data() + lus, FExtrait.size() - lus);
      if (n <= 0) {
        FEchec = true;
        break;
      }
      lus += static_cast<size_t>(n);
    }
    FExtrait.resize(lus);
    return FExtrait;
  }
  void Donnees(TPartieFormulaire& APartie, size_t ADebut, size_t ATaille) {
    if (ATaille <= kTaillePartieEnMemoire) {
      APartie.Donnees = std::string(Extraire(ADebut, ATaille));
      return;
    }
    APartie.EnFichier = true;
    APartie.Debut = ADebut;
    APartie.Taille = ATaille;
  }
  bool Echec() const { return FEchec; }

 private:
  const platform::CorpsFichierHttp& FCorps;
  std::string FFenetre, FExtrait;
  bool FEchec = false;
};

template <class Source>
bool AnalyserMultipartDe(Source& ACorps, std::string_view ABoundary, std::vector<TPartieFormulaire>& AParties,
                         std::string& AErreur) {
  if (ABoundary.empty() || ABoundary.size() > 200) {
    AErreur = "boundary absente ou invalide";
    return false;
  }
  auto refuser = [&](const char* ARaison) {
    AErreur = ACorps.Echec() ? "corps illisible" : ARaison;
    return false;
  };
  const std::string delimiteur = "--" + std::string(ABoundary);
  size_t p = ACorps.Trouver(delimiteur, 0);
  if (p == std::string_view::npos) return refuser("formulaire multipart sans delimiteur");
  // Between parts the delimiter is preceded by CRLF.
  const std::string separateur = "\r\n" + delimiteur;
  p += delimiteur.size();
  for (;;) {
    const std::string_view marque = ACorps.Extraire(p, 2);
    if (marque == "--") return true;
    if (marque != "\r\n") return refuser("formulaire multipart tronque");
    p += 2;
    const size_t finEntetes = ACorps.Trouver("\r\n\r\n", p);
    if (finEntetes == std::string_view::npos) return refuser("partie multipart sans fin d'en-tetes");
    if (finEntetes - p > Source::kEntetesMax) return refuser("en-tetes de partie multipart trop longs");
    TPartieFormulaire partie;
    std::string_view entetes = ACorps.Extraire(p, finEntetes + 2 - p);
    while (!entetes.empty()) {
      const size_t fl = entetes.find("\r\n");
      const std::string_view ligne = entetes.substr(0, fl);
      entetes = fl == std::string_view::npos ? std::string_view() : entetes.substr(fl + 2);
      const size_t dp = ligne.find(':');
      if (dp == std::string_view::npos) continue;
      const std::string_view nom = Rogner(ligne.substr(0, dp)), valeur = Rogner(ligne.substr(dp + 1));
      if (nom.size() == 19 && CommencePar(nom, "content-disposition")) {
        partie.Nom = ParametreEntete(valeur, "name");
        partie.NomFichier = ParametreEntete(valeur, "filename");
      } else if (nom.size() == 12 && CommencePar(nom, "content-type")) {
        partie.TypeContenu = std::string(valeur);
      }
    }
    const size_t debut = finEntetes + 4;
    // A delimiter is followed by "--" or CRLF; anything else is data.
    size_t fin = ACorps.Trouver(separateur, debut);
    while (fin != std::string_view::npos) {
      const std::string_view suite = ACorps.Extraire(fin + separateur.size(), 2);
      if (suite == "--" || suite == "\r\n") break;
      fin = ACorps.Trouver(separateur, fin + 1);
    }
    if (fin == std::string_view::npos) return refuser("formulaire multipart tronque");
    if (partie.Nom.empty()) return refuser("partie multipart sans nom");
    ACorps.Donnees(partie, debut, fin - debut);
    if (ACorps.Echec()) return refuser("");
    AParties.push_back(std::move(partie));
    p = fin + separateur.size();
  }
}

}  // namespace

bool AnalyserMultipart(std::string_view ACorps, std::string_view ABoundary, std::vector<TPartieFormulaire>& AParties,
                       std::string& AErreur) {
  SourceMemoire source(ACorps);
  return AnalyserMultipartDe(source, ABoundary, AParties, AErreur);
}

bool AnalyserMultipart(const platform::CorpsFichierHttp& ACorps, std::string_view ABoundary,
                       std::vector<TPartieFormulaire>& AParties, std::string& AErreur) {
  SourceFichier source(ACorps);
  return AnalyserMultipartDe(source, ABoundary, AParties, AErreur);
}

}  // namespace webserver
