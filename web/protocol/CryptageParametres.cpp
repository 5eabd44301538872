#include "web/protocol/CryptageParametres.h"

#include <cmath>
#include <vector>

#include "core/CryptageInternet.h"
#include "core/Encodage.h"
#include "platform/Aleatoire.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {

using core::String;
using core::StringView;
using core::TCryptageInternet;

namespace {

constexpr char16_t kSeparateur[] = u"##";
constexpr size_t kTailleEntete = 42;

int64_t EntierOuZero(StringView ATexte) {
  uint64_t v = 0;
  return LireDecimal(ATexte, v) ? static_cast<int64_t>(v) : 0;
}

bool LireEntier(StringView ATexte, int64_t& AValeur) {
  uint64_t v = 0;
  if (!LireDecimal(ATexte, v)) return false;
  AValeur = static_cast<int64_t>(v);
  return true;
}

String Chiffres(int valeur, int largeur) {
  String r = platform::U16(std::to_string(valeur));
  while (static_cast<int>(r.size()) < largeur) r.insert(r.begin(), u'0');
  return r;
}

String MajusculeAscii(StringView ATexte) {
  String r(ATexte);
  for (char16_t& c : r)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return r;
}

bool CheminSain(StringView AChemin) {
  for (char16_t c : AChemin)
    if (c < 0x20 || c == 0x7F || c == u'\\') return false;
  return !webserver::AUnSegmentParent(AChemin);
}

}  // namespace

namespace {
template <class C>
bool LireChiffres(std::basic_string_view<C> ATexte, uint64_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 18) return false;
  uint64_t v = 0;
  for (const C c : ATexte) {
    if (c < C('0') || c > C('9')) return false;
    v = v * 10 + static_cast<uint64_t>(c - C('0'));
  }
  AValeur = v;
  return true;
}
}  // namespace

bool LireDecimal(StringView ATexte, uint64_t& AValeur) { return LireChiffres(ATexte, AValeur); }
bool LireDecimal(std::string_view AOctets, uint64_t& AValeur) { return LireChiffres(AOctets, AValeur); }

bool EstAuFormatRijndaelUtf8(StringView ATexte) {
  return ATexte.size() > kTailleEntete && (ATexte.size() - kTailleEntete) % 16 == 0;
}

String CrypterParametre(StringView ATexte, StringView ACle, bool AAvecTexteAleatoire, core::Integer AMode) {
  // The text is read in place: an answer is not copied on its way out.
  const String aleatoire = AAvecTexteAleatoire ? TCryptageInternet::AjouterTexteAleatoire(ATexte) : String();
  const StringView texte = AAvecTexteAleatoire ? StringView(aleatoire) : ATexte;
  switch (AMode) {
    case kModeRijndaelUtf8:
      return TCryptageInternet::FluxCrypteStringUtf8(TCryptageInternet::CompleterAvecTexteAleatoire(String(texte) + kSeparateur), ACle);
    case kModeHexadecimal:
      return TCryptageInternet::FluxStringToHexadecimal(texte, ACle);
    case kModeClientLeger: {
      String r = TCryptageInternet::FluxServeurVersClientLeger(texte, ACle);
      r += kSeparateur;
      return r;
    }
    default:
      return String(texte);
  }
}

String DecrypterParametre(StringView ATexte, StringView ACle, bool AAvecTexteAleatoire, core::Integer AMode) {
  String r;
  switch (AMode) {
    case kModeRijndaelUtf8:
      if (!EstAuFormatRijndaelUtf8(ATexte)) {
        r = ATexte;
        break;
      }
      r = TCryptageInternet::FluxDecrypteStringUtf8(ATexte, ACle);
      if (const size_t p = r.rfind(kSeparateur); p != String::npos) r.resize(p);
      break;
    case kModeHexadecimal:
      r = TCryptageInternet::FluxHexadecimalToString(ATexte, ACle);
      break;
    case kModeClientLeger:
      r = TCryptageInternet::FluxClientLegerVersServeur(ATexte, ACle);
      break;
    default:
      r = ATexte;
  }
  return AAvecTexteAleatoire ? TCryptageInternet::EnleverTexteAleatoire(r) : r;
}

String CrypterParametreGadget(StringView ATexte, StringView ACle) {
  const String complete = TCryptageInternet::CompleterAvecTexteAleatoire(String(ATexte) + kSeparateur);
  return TCryptageInternet::FluxCrypteString(TCryptageInternet::AjouterTexteAleatoire(complete), ACle);
}

String DecrypterParametreGadget(StringView ATexte, StringView ACle) {
  if (!EstAuFormatRijndaelUtf8(ATexte)) return {};
  const String clair = TCryptageInternet::FluxDecrypteString(ATexte, ACle);
  String r;
  for (size_t i = 0; r.size() < clair.size() / 2; i += 2) r.push_back(clair[i]);
  if (const size_t p = r.find(kSeparateur); p != String::npos) r.resize(p);
  return r;
}

String EntrelacerCaracteres(StringView ATexte, StringView ACle) {
  String r;
  r.reserve(ATexte.size() * 2);
  for (size_t i = 0; i < ATexte.size(); ++i) {
    r.push_back(ATexte[i]);
    if (!ACle.empty()) r.push_back(ACle[i % ACle.size()]);
  }
  return r;
}

bool DesentrelacerCaracteres(StringView AEntree, size_t ALongueurCle, String& ATexte, String& ACle) {
  size_t j = 0;  // even-position characters seen
  for (size_t i = 0; i < AEntree.size(); ++i) {
    if (i % 2 == 0) {
      ATexte.push_back(AEntree[i]);
      continue;
    }
    if (ACle.size() < ALongueurCle) {
      ACle.push_back(AEntree[i]);
    } else if (ALongueurCle == 0 || ACle.empty() || AEntree[i] != ACle[j % ALongueurCle]) {
      return false;
    }
    ++j;
  }
  return true;
}

String ExtraireNomFichier(StringView AChemin) {
  const size_t p = AChemin.rfind(u'/');
  return String(p == StringView::npos ? AChemin : AChemin.substr(p + 1));
}

String ExtraireRepertoire(StringView AChemin) {
  const size_t p = AChemin.rfind(u'/');
  return p == StringView::npos ? String() : String(AChemin.substr(0, p + 1));
}

String DateHeureEnTexte(core::TDateTime ADate) {
  int a, mo, j, h, mi, s, ms;
  platform::DecoderDate(ADate, a, mo, j);
  platform::DecoderHeure(ADate, h, mi, s, ms);
  return Chiffres(j, 2) + u"/" + Chiffres(mo, 2) + u"/" + Chiffres(a, 4) + u" " + Chiffres(h, 2) + u":" +
         Chiffres(mi, 2) + u":" + Chiffres(s, 2);
}

bool TexteEnDateHeure(StringView ATexte, core::TDateTime& ADate) {
  // dd/mm/yyyy hh:nn:ss, exactly.
  if (ATexte.size() != 19 || ATexte[2] != u'/' || ATexte[5] != u'/' || ATexte[10] != u' ' || ATexte[13] != u':' ||
      ATexte[16] != u':')
    return false;
  int64_t j, mo, a, h, mi, s;
  if (!LireEntier(ATexte.substr(0, 2), j) || !LireEntier(ATexte.substr(3, 2), mo) || !LireEntier(ATexte.substr(6, 4), a) ||
      !LireEntier(ATexte.substr(11, 2), h) || !LireEntier(ATexte.substr(14, 2), mi) || !LireEntier(ATexte.substr(17, 2), s))
    return false;
  static constexpr int kJours[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (a < 1 || mo < 1 || mo > 12 || j < 1 || j > kJours[mo - 1] || h > 23 || mi > 59 || s > 59) return false;
  const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  if (mo == 2 && j == 29 && !bissextile) return false;
  const double jour = platform::EncoderDate(static_cast<int>(a), static_cast<int>(mo), static_cast<int>(j));
  const double heure = platform::EncoderHeure(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s));
  ADate = jour + heure;
  return true;
}

int64_t SecondesEntieres(core::TDateTime ADebut, core::TDateTime AFin) {
  // Through milliseconds, so that 900 s is not read as 899.999...
  return std::llround((AFin - ADebut) * 86400000.0) / 1000;
}

String ComposerCheminSecurise(StringView AChemin, core::Cardinal ANumeroSession, StringView ACle) {
  String dossier = ExtraireRepertoire(AChemin);
  const String fichier = ExtraireNomFichier(AChemin);
  String texte;
  if (ANumeroSession != 0) {
    texte = dossier;
  } else {
    String tampon = DateHeureEnTexte(platform::HorlogeCourante().Maintenant());
    if (dossier.size() >= tampon.size()) {
      tampon.insert(0, dossier.size() + 1 - tampon.size(), u' ');
      dossier.insert(0, 1, u' ');
    } else {
      dossier.insert(0, tampon.size() - dossier.size(), u' ');
    }
    for (size_t i = 0; i < dossier.size(); ++i) {
      texte.push_back(dossier[i]);
      texte.push_back(tampon[i]);
    }
  }
  return String(kPrefixeCheminSecurise) + TCryptageInternet::ChiffrementURL(texte, ACle) + u"/" + fichier +
         u"?Session=" + platform::U16(std::to_string(ANumeroSession));
}

String DecoderCheminSecurise(StringView ACheminSecurise, core::Cardinal ANumeroSession, StringView ACle) {
  String chemin(ACheminSecurise);
  for (size_t p; (p = chemin.find(kPrefixeCheminSecurise)) != String::npos;)
    chemin.erase(p, std::char_traits<char16_t>::length(kPrefixeCheminSecurise));
  String dossier = ExtraireRepertoire(chemin);
  const String fichier = ExtraireNomFichier(chemin);
  std::erase(dossier, u'/');
  // An empty key is what a free slot has: nothing it enciphered is to be
  // believed.
  if (ACle.empty()) return kCheminExpire;
  const String clair = TCryptageInternet::DechiffrementURL(dossier, ACle);
  if (clair.empty()) return kCheminExpire;
  String reel;
  if (ANumeroSession != 0) {
    reel = u"/" + clair + fichier;
  } else {
    if (clair.size() % 2 != 0) return kCheminExpire;
    String repertoire, tampon;
    for (size_t i = 0; i < clair.size(); i += 2) {
      if (clair[i] != u' ') repertoire.push_back(clair[i]);
      if (clair[i + 1] != u' ' || !tampon.empty()) tampon.push_back(clair[i + 1]);
    }
    core::TDateTime date;
    if (!TexteEnDateHeure(tampon, date)) return kCheminExpire;
    if (std::llabs(SecondesEntieres(date, platform::HorlogeCourante().Maintenant())) >=
        kDureeValiditeCheminSansSessionEnSecondes)
      return kCheminExpire;
    reel = u"/" + repertoire + fichier;
  }
  return CheminSain(reel) ? reel : String(kCheminExpire);
}

void DecoderParametreCalendrier(StringView ATexte, StringView APhraseSecrete, int64_t& ANumero, core::Integer& AGenre) {
  ANumero = 0;
  AGenre = 0;
  const String clair = TCryptageInternet::CodageHexadecimalToString(
      TCryptageInternet::HashageMd5_DeCryptageRijndaelHexa(APhraseSecrete, MajusculeAscii(ATexte)));
  if (clair.size() != 16) return;
  ANumero = EntierOuZero(StringView(clair).substr(0, 14));
  AGenre = static_cast<core::Integer>(EntierOuZero(StringView(clair).substr(14, 2)));
}

String SecretHexadecimalFichier(const std::filesystem::path& AFichier, size_t AOctets) {
  std::string contenu;
  if (platform::LireFichier(AFichier, contenu)) {
    while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r')) contenu.pop_back();
    const String lu = platform::U16(contenu);
    if (lu.size() == 2 * AOctets && TCryptageInternet::EstEnHexadecimal(lu)) return lu;
  }
  std::vector<uint8_t> octets(AOctets);
  platform::OctetsAleatoires(octets.data(), octets.size());
  const String phrase = core::BinaireVersHexadecimal(octets.data(), octets.size());
  std::error_code ec;
  std::filesystem::create_directories(AFichier.parent_path(), ec);
  std::string erreur;
  if (!platform::EcrireFichierAtomique(AFichier, platform::U8(phrase), true, erreur)) return {};
  return phrase;
}

String PhraseSecreteCalendrier(const std::filesystem::path& AFichier) { return SecretHexadecimalFichier(AFichier, 16); }

}  // namespace web::protocol
