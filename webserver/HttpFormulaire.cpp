#include "webserver/HttpFormulaire.h"
#include "platform/Hexa.h"

#include <strings.h>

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

bool AnalyserMultipart(std::string_view ACorps, std::string_view ABoundary, std::vector<TPartieFormulaire>& AParties,
                       std::string& AErreur) {
  if (ABoundary.empty() || ABoundary.size() > 200) {
    AErreur = "boundary absente ou invalide";
    return false;
  }
  const std::string delimiteur = "--" + std::string(ABoundary);
  size_t p = ACorps.find(delimiteur);
  if (p == std::string_view::npos) {
    AErreur = "formulaire multipart sans delimiteur";
    return false;
  }
  // Between parts the delimiter is preceded by CRLF.
  const std::string separateur = "\r\n" + delimiteur;
  p += delimiteur.size();
  for (;;) {
    if (ACorps.substr(p, 2) == "--") return true;
    if (ACorps.substr(p, 2) != "\r\n") {
      AErreur = "formulaire multipart tronque";
      return false;
    }
    p += 2;
    const size_t finEntetes = ACorps.find("\r\n\r\n", p);
    if (finEntetes == std::string_view::npos) {
      AErreur = "partie multipart sans fin d'en-tetes";
      return false;
    }
    TPartieFormulaire partie;
    std::string_view entetes = ACorps.substr(p, finEntetes + 2 - p);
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
    size_t fin = ACorps.find(separateur, debut);
    while (fin != std::string_view::npos) {
      const std::string_view suite = ACorps.substr(fin + separateur.size(), 2);
      if (suite == "--" || suite == "\r\n") break;
      fin = ACorps.find(separateur, fin + 1);
    }
    if (fin == std::string_view::npos) {
      AErreur = "formulaire multipart tronque";
      return false;
    }
    if (partie.Nom.empty()) {
      AErreur = "partie multipart sans nom";
      return false;
    }
    partie.Donnees = std::string(ACorps.substr(debut, fin - debut));
    AParties.push_back(std::move(partie));
    p = fin + separateur.size();
  }
}

}  // namespace webserver
