#include "webserver/AdressesIP.h"

#include <fstream>

#include "platform/Texte.h"

namespace webserver {

using core::String;
using core::StringView;

namespace {
StringView Rogner(StringView s) {
  while (!s.empty() && (s.front() == u' ' || s.front() == u'\t' || s.front() == u'\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\t' || s.back() == u'\r' || s.back() == u'\n'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

std::optional<TIPAddress> TIPAddress::TryParse(StringView ATexte) {
  ATexte = Rogner(ATexte);
  core::Cardinal valeur = 0;
  int parties = 0;
  size_t i = 0;
  while (parties < 4) {
    unsigned octet = 0;
    size_t chiffres = 0;
    while (i < ATexte.size() && ATexte[i] >= u'0' && ATexte[i] <= u'9' && chiffres < 4) {
      octet = octet * 10 + (ATexte[i] - u'0');
      ++i;
      ++chiffres;
    }
    if (chiffres == 0 || chiffres > 3 || octet > 255) break;
    valeur = (valeur << 8) | octet;
    ++parties;
    if (parties < 4) {
      if (i >= ATexte.size() || ATexte[i] != u'.') break;
      ++i;
    }
  }
  if (parties != 4 || i != ATexte.size()) return std::nullopt;
  return TIPAddress(valeur);
}

String TIPAddress::EnTexte() const {
  std::string s = std::to_string(FValeur >> 24) + "." + std::to_string((FValeur >> 16) & 255) + "." +
                  std::to_string((FValeur >> 8) & 255) + "." + std::to_string(FValeur & 255);
  return platform::U16(s);
}

bool TListeAdresses::Ajouter(StringView AEntree) {
  AEntree = Rogner(AEntree);
  if (AEntree.empty()) return false;
  if (const size_t tiret = AEntree.find(u'-'); tiret != StringView::npos) {
    const auto a = TIPAddress::TryParse(AEntree.substr(0, tiret));
    const auto b = TIPAddress::TryParse(AEntree.substr(tiret + 1));
    if (!a || !b || b->Valeur() < a->Valeur()) return false;
    FPlages.push_back({a->Valeur(), b->Valeur()});
    return true;
  }
  if (const size_t barre = AEntree.find(u'/'); barre != StringView::npos) {
    const StringView longueur = AEntree.substr(barre + 1);
    const auto a = TIPAddress::TryParse(AEntree.substr(0, barre));
    if (!a || longueur.empty() || longueur.size() > 2) return false;
    unsigned n = 0;
    for (char16_t c : longueur) {
      if (c < u'0' || c > u'9') return false;
      n = n * 10 + (c - u'0');
    }
    if (n > 32) return false;
    const core::Cardinal masque = n == 0 ? 0 : ~core::Cardinal(0) << (32 - n);
    FPlages.push_back({a->Valeur() & masque, (a->Valeur() & masque) | ~masque});
    return true;
  }
  const auto a = TIPAddress::TryParse(AEntree);
  if (!a) return false;
  FPlages.push_back({a->Valeur(), a->Valeur()});
  return true;
}

size_t TListeAdresses::AjouterTexte(StringView ATexte) {
  size_t refuses = 0, debut = 0;
  for (size_t i = 0; i <= ATexte.size(); ++i) {
    if (i < ATexte.size() && ATexte[i] != u';' && ATexte[i] != u',' && ATexte[i] != u' ' && ATexte[i] != u'\n' &&
        ATexte[i] != u'\t')
      continue;
    const StringView e = Rogner(ATexte.substr(debut, i - debut));
    if (!e.empty() && !Ajouter(e)) ++refuses;
    debut = i + 1;
  }
  return refuses;
}

String TListeAdresses::LireFichier(const std::filesystem::path& AFichier) {
  std::error_code ec;
  const auto etat = std::filesystem::status(AFichier, ec);
  if (etat.type() == std::filesystem::file_type::not_found) {
    Vider();
    return {};
  }
  const String nom = platform::U16(AFichier.string());
  const String garde = u" ; la liste d'adresses lue avant est gard\u00E9e.";
  if (ec) return u"Fichier d'adresses illisible : " + nom + u" (" + platform::U16(ec.message()) + u")" + garde;
  if (std::filesystem::is_directory(etat)) return u"Fichier d'adresses illisible : " + nom + u" est un dossier" + garde;
  std::ifstream f(AFichier);
  if (!f) return u"Fichier d'adresses illisible : " + nom + u" ne s'ouvre pas en lecture" + garde;
  TListeAdresses lue;
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (const size_t diese = ligne.find('#'); diese != std::string::npos) ligne.resize(diese);
    lue.AjouterTexte(platform::U16(ligne));
  }
  if (f.bad()) return u"Fichier d'adresses illisible : " + nom + u" (erreur de lecture)" + garde;
  *this = std::move(lue);
  return {};
}

bool TListeAdresses::Contient(const TIPAddress& AAdresse) const {
  for (const auto& p : FPlages)
    if (AAdresse.Valeur() >= p.Debut && AAdresse.Valeur() <= p.Fin) return true;
  return false;
}

bool TListeAdresses::Contient(StringView AAdresse) const {
  const auto a = TIPAddress::TryParse(AAdresse);
  return a && Contient(*a);
}

}  // namespace webserver
