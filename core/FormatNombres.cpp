#include "core/FormatNombres.h"

#include "platform/ContexteProcessus.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ExceptionsRTL.h"
#include "platform/Texte.h"

namespace core {

namespace {

TypeFormatNombres GFormatNombres;

bool EstBlanc(char16_t c) { return c == u' ' || c == u'\t'; }
bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

// The pattern's shape: digits forced before the point, decimals forced and optional.
struct TypeMotif {
  size_t EntiersForces = 0;
  size_t DecimalesForcees = 0;
  size_t DecimalesOptionnelles = 0;
};

TypeMotif LireMotif(StringView AMotif) {
  TypeMotif m;
  bool apresPoint = false;
  for (char16_t c : AMotif) {
    if (c == u'.') apresPoint = true;
    else if (c == u'0') (apresPoint ? m.DecimalesForcees : m.EntiersForces) += 1;
    else if (c == u'#' && apresPoint) m.DecimalesOptionnelles += 1;
  }
  return m;
}

// |AValeur| rounded half away from zero to ADecimales on its 15 significant
// digits: the digits, and how many of them stand before the point.
std::string ChiffresArrondis(double AValeur, size_t ADecimales, size_t& AEntiers) {
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(AValeur));
  std::string chiffres;
  chiffres.push_back(tampon[0]);
  const char* p = tampon + 2;
  for (; *p && *p != 'e'; ++p) chiffres.push_back(*p);
  const long exposant = *p ? std::strtol(p + 1, nullptr, 10) : 0;
  long entiers = exposant + 1;
  if (entiers < 0) {
    chiffres.insert(0, static_cast<size_t>(-entiers), '0');
    entiers = 0;
  }
  AEntiers = static_cast<size_t>(entiers);
  const size_t gardes = AEntiers + ADecimales;
  if (chiffres.size() < gardes) chiffres.append(gardes - chiffres.size(), '0');
  const bool arrondiHaut = chiffres.size() > gardes && chiffres[gardes] >= '5';
  chiffres.resize(gardes);
  if (arrondiHaut) {
    size_t i = gardes;
    while (i > 0 && chiffres[i - 1] == '9') chiffres[--i] = '0';
    if (i == 0) {
      chiffres.insert(chiffres.begin(), '1');
      ++AEntiers;
    } else {
      ++chiffres[i - 1];
    }
  }
  return chiffres;
}

}  // namespace

TypeFormatNombres& FormatNombres() {
  static const platform::EnregistrementEtat enregistrement("core.FormatNombres", ReinitialiserFormatNombres);
  return GFormatNombres;
}

void ReinitialiserFormatNombres() { GFormatNombres = TypeFormatNombres{}; }

String FormaterReel(StringView AMotif, double AValeur) {
  if (std::isnan(AValeur)) return u"NAN";
  if (std::isinf(AValeur)) return AValeur < 0 ? u"-INF" : u"INF";
  const TypeMotif motif = LireMotif(AMotif);
  size_t nbEntiers = 0;
  const std::string chiffres =
      ChiffresArrondis(AValeur, motif.DecimalesForcees + motif.DecimalesOptionnelles, nbEntiers);
  std::string entiers = chiffres.substr(0, nbEntiers);
  std::string decimales = chiffres.substr(nbEntiers);
  const size_t zeros = entiers.find_first_not_of('0');
  entiers.erase(0, zeros == std::string::npos ? entiers.size() : zeros);
  if (entiers.size() < motif.EntiersForces) entiers.insert(0, motif.EntiersForces - entiers.size(), '0');
  while (decimales.size() > motif.DecimalesForcees && decimales.back() == '0') decimales.pop_back();

  String r;
  if (AValeur < 0 && chiffres.find_first_not_of('0') != std::string::npos) r.push_back(u'-');
  for (char c : entiers) r.push_back(static_cast<char16_t>(c));
  if (!decimales.empty()) {
    r.push_back(GFormatNombres.SeparateurDecimal);
    for (char c : decimales) r.push_back(static_cast<char16_t>(c));
  }
  return r;
}

bool EssayerChaineEnReel(StringView ATexte, double& AValeur) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && EstBlanc(ATexte[debut])) ++debut;
  while (fin > debut && EstBlanc(ATexte[fin - 1])) --fin;
  std::string ascii;
  size_t i = debut;
  if (i < fin && (ATexte[i] == u'-' || ATexte[i] == u'+')) ascii.push_back(static_cast<char>(ATexte[i++]));
  bool chiffre = false, separateur = false;
  for (; i < fin; ++i) {
    const char16_t c = ATexte[i];
    if (EstChiffre(c)) {
      chiffre = true;
      ascii.push_back(static_cast<char>(c));
    } else if (c == GFormatNombres.SeparateurDecimal && !separateur) {
      separateur = true;
      ascii.push_back('.');
    } else {
      break;
    }
  }
  if (!chiffre) return false;
  if (i < fin && (ATexte[i] == u'e' || ATexte[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    if (i < fin && (ATexte[i] == u'-' || ATexte[i] == u'+')) ascii.push_back(static_cast<char>(ATexte[i++]));
    const size_t debutExposant = i;
    for (; i < fin && EstChiffre(ATexte[i]); ++i) ascii.push_back(static_cast<char>(ATexte[i]));
    if (i == debutExposant) return false;
  }
  if (i != fin) return false;
  // from_chars takes no leading '+'.
  const char* premier = ascii.data() + (ascii[0] == '+' ? 1 : 0);
  double v = 0;
  const auto [p, erreur] = std::from_chars(premier, ascii.data() + ascii.size(), v);
  if (erreur != std::errc() || p != ascii.data() + ascii.size() || !std::isfinite(v)) return false;
  AValeur = v;
  return true;
}

double ChaineEnReel(StringView ATexte) {
  double v = 0;
  if (!EssayerChaineEnReel(ATexte, v))
    throw EConvertError("'" + platform::U8(ATexte) + "' n'est pas une valeur en virgule flottante correcte");
  return v;
}

}  // namespace core
