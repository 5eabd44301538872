#include "serverlink/ProtocoleLien.h"

#include <algorithm>
#include <cstring>

#include "core/CryptageTrame.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "platform/ZlibCompression.h"

namespace serverlink {

// ---- bytes

void TEcrivainOctets::Mot(Word v) {
  Octet(static_cast<Byte>(v));
  Octet(static_cast<Byte>(v >> 8));
}

void TEcrivainOctets::Entier(Cardinal v) {
  for (int i = 0; i < 4; ++i) Octet(static_cast<Byte>(v >> (8 * i)));
}

void TEcrivainOctets::Entier64(Int64 v) {
  const auto u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) Octet(static_cast<Byte>(u >> (8 * i)));
}

void TEcrivainOctets::Reel(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  Entier64(static_cast<Int64>(u));
}

void TEcrivainOctets::Version(const core::TypeVersion& v) {
  Entier(v.NoVersion);
  Entier(v.NoSousVersion);
  Entier(v.NoRelease);
  Entier(v.NoSousRelease);
}

bool TEcrivainOctets::Texte16(const String& s, size_t AMax) {
  const std::string u = platform::Utf16VersUtf8(s);
  if (u.size() > AMax || u.size() > 65535) return false;
  Mot(static_cast<Word>(u.size()));
  Octets(u.data(), u.size());
  return true;
}

bool TEcrivainOctets::Texte8(const String& s) {
  const std::string u = platform::Utf16VersUtf8(s);
  if (u.size() > 255) return false;
  Octet(static_cast<Byte>(u.size()));
  Octets(u.data(), u.size());
  return true;
}

bool TLecteurOctets::Octets(void* p, size_t n) {
  if (FEchec || Reste() < n) return !(FEchec = true);
  if (n) std::memcpy(p, FOctets.data() + FPosition, n);
  FPosition += n;
  return true;
}

bool TLecteurOctets::Octet(Byte& v) { return Octets(&v, 1); }

bool TLecteurOctets::Mot(Word& v) {
  Byte b[2];
  if (!Octets(b, 2)) return false;
  v = static_cast<Word>(b[0] | (b[1] << 8));
  return true;
}

bool TLecteurOctets::Entier(Cardinal& v) {
  Byte b[4];
  if (!Octets(b, 4)) return false;
  v = Cardinal(b[0]) | (Cardinal(b[1]) << 8) | (Cardinal(b[2]) << 16) | (Cardinal(b[3]) << 24);
  return true;
}

bool TLecteurOctets::Entier(Integer& v) {
  Cardinal c;
  if (!Entier(c)) return false;
  v = static_cast<Integer>(c);
  return true;
}

bool TLecteurOctets::Entier64(Int64& v) {
  Cardinal lo, hi;
  if (!Entier(lo) || !Entier(hi)) return false;
  v = static_cast<Int64>((uint64_t(hi) << 32) | lo);
  return true;
}

bool TLecteurOctets::Reel(double& v) {
  Int64 u;
  if (!Entier64(u)) return false;
  std::memcpy(&v, &u, 8);
  return true;
}

bool TLecteurOctets::Version(core::TypeVersion& v) {
  return Entier(v.NoVersion) && Entier(v.NoSousVersion) && Entier(v.NoRelease) && Entier(v.NoSousRelease);
}

bool TLecteurOctets::Texte16(String& s) {
  Word n;
  if (!Mot(n) || Reste() < n) return !(FEchec = true);
  s = platform::Utf8VersUtf16(FOctets.substr(FPosition, n));
  FPosition += n;
  return true;
}

bool TLecteurOctets::Texte8(String& s) {
  Byte n;
  if (!Octet(n) || Reste() < n) return !(FEchec = true);
  s = platform::Utf8VersUtf16(FOctets.substr(FPosition, n));
  FPosition += n;
  return true;
}

bool TLecteurOctets::Booleen(bool& b) {
  Byte v;
  if (!Octet(v) || v > 1) return !(FEchec = true);
  b = v == 1;
  return true;
}

// ---- order header

namespace {
constexpr Byte kDrapeauReponseAttendue = 0x01;
constexpr Byte kMasqueInterlocuteur = 0x06;
constexpr Byte kDrapeauxDefinis = kDrapeauReponseAttendue | kMasqueInterlocuteur;
constexpr Byte kDernierGenreEchange = static_cast<Byte>(objectdb::TypeGenreEchange::GE_TousLoguesAvecBaseChargee);
}  // namespace

void EcrireEnteteOrdre(const TypeEnteteOrdre& e, std::string& s) {
  TEcrivainOctets w(s);
  w.Octet(static_cast<Byte>(e.Genre));
  w.Octet(static_cast<Byte>((e.ReponseAttendue ? kDrapeauReponseAttendue : 0) |
                            (static_cast<Byte>(e.Interlocuteur) << 1)));
  w.Entier(static_cast<Cardinal>(e.InfosEchange.IdentConnexion));
  w.Octet(static_cast<Byte>(e.InfosEchange.Genre));
  w.Entier(static_cast<Cardinal>(e.Autorisations));
  w.Entier(e.Sequence);
}

bool LireEnteteOrdre(std::string_view corps, TypeEnteteOrdre& e) {
  TLecteurOctets r(corps);
  Byte genre, drapeaux, echange;
  Integer ident;
  if (!r.Octet(genre) || !r.Octet(drapeaux) || !r.Entier(ident) || !r.Octet(echange) || !r.Entier(e.Autorisations) ||
      !r.Entier(e.Sequence))
    return false;
  if (genre > static_cast<Byte>(TypeGenreMessage::Dernier)) return false;
  if (drapeaux & ~kDrapeauxDefinis) return false;
  const Byte interlocuteur = (drapeaux & kMasqueInterlocuteur) >> 1;
  if (interlocuteur > static_cast<Byte>(TypeInterlocuteurTrame::Local)) return false;
  if (echange > kDernierGenreEchange) return false;
  e.Genre = static_cast<TypeGenreMessage>(genre);
  e.ReponseAttendue = drapeaux & kDrapeauReponseAttendue;
  e.Interlocuteur = static_cast<TypeInterlocuteurTrame>(interlocuteur);
  e.InfosEchange.IdentConnexion = ident;
  e.InfosEchange.Genre = static_cast<objectdb::TypeGenreEchange>(echange);
  return true;
}

// ---- message bodies

void EcrireAnnonceHost(const TypeEnvoiHostServeur& a, std::string& s) {
  TEcrivainOctets w(s);
  w.Texte16(a.NomFichierBase);
  w.Version(a.Version);
}

bool LireAnnonceHost(TLecteurOctets& r, TypeEnvoiHostServeur& a) {
  return r.Texte16(a.NomFichierBase) && r.Version(a.Version);
}

void EcrireDemandeIdentification(const TypeDemandeIdentification& a, std::string& s) {
  TEcrivainOctets w(s);
  w.Entier(static_cast<Cardinal>(a.IdentConnexion));
  w.Octets(a.Login.FValeurCryptee.data(), a.Login.FValeurCryptee.size());
  w.Octets(a.MotDePasse.FValeurCryptee.data(), a.MotDePasse.FValeurCryptee.size());
  w.Octets(a.LoginEtendu.FValeurCryptee.data(), a.LoginEtendu.FValeurCryptee.size());
  w.Octets(a.MotDePasseEtendu.FValeurCryptee.data(), a.MotDePasseEtendu.FValeurCryptee.size());
  w.Octet(static_cast<Byte>(a.Statut));
}

bool LireDemandeIdentification(TLecteurOctets& r, TypeDemandeIdentification& a) {
  Byte statut;
  if (!r.Entier(a.IdentConnexion) || !r.Octets(a.Login.FValeurCryptee.data(), a.Login.FValeurCryptee.size()) ||
      !r.Octets(a.MotDePasse.FValeurCryptee.data(), a.MotDePasse.FValeurCryptee.size()) || !r.Octets(a.LoginEtendu.FValeurCryptee.data(), a.LoginEtendu.FValeurCryptee.size()) ||
      !r.Octets(a.MotDePasseEtendu.FValeurCryptee.data(), a.MotDePasseEtendu.FValeurCryptee.size()) || !r.Octet(statut))
    return false;
  if (statut > static_cast<Byte>(TypeStatutConnection::AutoriseModif)) return false;
  a.Statut = static_cast<TypeStatutConnection>(statut);
  return true;
}

void EcrireReponseLogin(const TypeReponseLogin& a, std::string& s) {
  TEcrivainOctets w(s);
  w.Entier(static_cast<Cardinal>(a.IdentConnexion));
  w.Octet(a.GenreUtilisateur);
  w.Entier(static_cast<Cardinal>(a.IdentUtilisateur));
  w.Entier(static_cast<Cardinal>(a.IdentEtendu));
  w.Octet(static_cast<Byte>(a.Statut));
  w.Octet(static_cast<Byte>(a.Resultat));
}

bool LireReponseLogin(TLecteurOctets& r, TypeReponseLogin& a) {
  Byte statut, resultat;
  if (!r.Entier(a.IdentConnexion) || !r.Octet(a.GenreUtilisateur) || !r.Entier(a.IdentUtilisateur) ||
      !r.Entier(a.IdentEtendu) || !r.Octet(statut) || !r.Octet(resultat))
    return false;
  if (statut > static_cast<Byte>(TypeStatutConnection::AutoriseModif) ||
      resultat > static_cast<Byte>(TypeResultatReponseLogin::ConnexionRozozUvaRefusee))
    return false;
  a.Statut = static_cast<TypeStatutConnection>(statut);
  a.Resultat = static_cast<TypeResultatReponseLogin>(resultat);
  return true;
}

// ---- frames

TCleTrame TCleTrame::DepuisOctets(const Byte* o, size_t n) {
  TCleTrame c;
  c.Texte.resize(2 * n);
  platform::EcrireHexa(o, n, true, c.Texte.data());
  return c;
}

namespace {

// Per-thread working memory of the frame coders, kept between frames so that a
// steady flow of frames reuses memory already mapped instead of faulting in
// and giving back fresh buffers each time; one grown past kGardeTampon bytes
// (a rare huge frame) is given back after use.
constexpr size_t kGardeTampon = 16u << 20;

struct TravailTrames {
  core::TClassCryptageClientServeur Chiffre;
  std::string Tampon;
  void Rendre() {
    if (Tampon.capacity() > kGardeTampon) std::string().swap(Tampon);
  }
};
thread_local TravailTrames tTravail;

void AjouterEntete(std::string& trame, TypeFormatTrame format, size_t taille) {
  TEcrivainOctets w(trame);
  w.Octet(kVersionTrame);
  w.Octet(static_cast<Byte>(format));
  w.Entier(static_cast<Cardinal>(taille));
}

bool EstChiffre(TypeFormatTrame f) { return f == TypeFormatTrame::Crypte || f == TypeFormatTrame::CompresseCrypte; }
bool EstCompresse(TypeFormatTrame f) {
  return f == TypeFormatTrame::Compresse || f == TypeFormatTrame::CompresseCrypte;
}

// The cipher frame's own sizes, read from its first 40 bytes and checked
// against the announced payload length N before any more is kept:
// 56 <= T <= N and P < T - 40, P at most the body limit.
bool TaillesChiffrementValides(std::string_view premiers, size_t n) {
  TLecteurOctets r(premiers.substr(32, 8));
  Cardinal total = 0, clair = 0;
  r.Entier(total);
  r.Entier(clair);
  return total >= core::TClassCryptageClientServeur::kTailleMinimale && total <= n &&
         clair < total - core::TClassCryptageClientServeur::kTailleEntete && clair <= kTailleMaxCharge;
}

Cardinal LongueurAnnoncee(const Byte* entete) {
  return Cardinal(entete[2]) | (Cardinal(entete[3]) << 8) | (Cardinal(entete[4]) << 16) |
         (Cardinal(entete[5]) << 24);
}

}  // namespace

std::string ConstruireTrame(std::string_view corps, TypeFormatTrame format, const TCleTrame* cle) {
  std::string_view donnees = corps;
  if (EstCompresse(format)) {
    platform::CompresserZlib(corps, platform::FormatZlib::Deflate, tTravail.Tampon, 1);
    donnees = tTravail.Tampon;
  }
  std::string trame;
  if (EstChiffre(format)) {
    // The cipher writes its frame straight after the frame header.
    core::TClassCryptageClientServeur& c = tTravail.Chiffre;
    c.SetClef(cle ? cle->Texte : String());
    c.SetAction(core::TypeActionCryptage::Action_Cryptage);
    c.InitialiserFluxATraiter(reinterpret_cast<const Byte*>(donnees.data()), static_cast<Cardinal>(donnees.size()));
    const Cardinal n = c.DimensionDuFluxResultat();
    trame.reserve(kTailleEnteteTrame + n);
    AjouterEntete(trame, format, n);
    trame.resize(kTailleEnteteTrame + n);
    c.TraiterLeFlux(reinterpret_cast<Byte*>(trame.data() + kTailleEnteteTrame));
  } else {
    trame.reserve(kTailleEnteteTrame + donnees.size());
    AjouterEntete(trame, format, donnees.size());
    trame.append(donnees);
  }
  tTravail.Rendre();
  return trame;
}

std::string TexteErreurTrame(TypeErreurTrame e) {
  switch (e) {
    case TypeErreurTrame::Aucune: return "aucune erreur";
    case TypeErreurTrame::VersionInconnue: return "version de trame inconnue";
    case TypeErreurTrame::FormatInconnu: return "format de trame inconnu";
    case TypeErreurTrame::FormatRefuse: return "trame non chiffrée refusée";
    case TypeErreurTrame::TailleExcessive: return "taille de trame excessive";
    case TypeErreurTrame::TailleChiffrementInvalide: return "tailles de chiffrement invalides";
    case TypeErreurTrame::EmpreinteInvalide: return "empreinte de trame invalide (clé du lien différente ?)";
    case TypeErreurTrame::DecompressionImpossible: return "décompression impossible ou excessive";
    case TypeErreurTrame::Tronquee: return "trame tronquée";
    case TypeErreurTrame::DelaiDepasse: return "trame incomplète à l'échéance";
  }
  return "erreur de trame";
}

TypeErreurTrame DecoderCharge(TypeFormatTrame format, std::string_view charge, const TCleTrame* cle,
                              std::string& corps, Cardinal corpsMax) {
  corps.clear();
  corpsMax = std::min(corpsMax, kTailleMaxCharge);
  if (!EstChiffre(format)) {
    if (!EstCompresse(format)) {
      if (charge.size() > corpsMax) return TypeErreurTrame::TailleExcessive;
      corps.assign(charge);
      return TypeErreurTrame::Aucune;
    }
    return platform::DecompresserZlib(charge, corps, corpsMax) ? TypeErreurTrame::Aucune
                                                                : TypeErreurTrame::DecompressionImpossible;
  }
  if (charge.size() < core::TClassCryptageClientServeur::kTailleMinimale ||
      !TaillesChiffrementValides(charge, charge.size()))
    return TypeErreurTrame::TailleChiffrementInvalide;
  core::TClassCryptageClientServeur& c = tTravail.Chiffre;
  c.SetClef(cle ? cle->Texte : String());
  c.SetAction(core::TypeActionCryptage::Action_Decryptage);
  c.InitialiserFluxATraiter(reinterpret_cast<const Byte*>(charge.data()), static_cast<Cardinal>(charge.size()));
  const Cardinal n = c.DimensionDuFluxResultat();
  if (n == 0 && charge.size() > core::TClassCryptageClientServeur::kTailleMinimale)
    return TypeErreurTrame::TailleChiffrementInvalide;
  if (!EstCompresse(format) && n > corpsMax) return TypeErreurTrame::TailleExcessive;
  // A deflated body is deciphered into the working buffer, then inflated into
  // the caller's; a plain one straight into the caller's.
  std::string& dechiffre = EstCompresse(format) ? tTravail.Tampon : corps;
  dechiffre.resize(n);
  TypeErreurTrame erreur = TypeErreurTrame::Aucune;
  if (!c.TraiterLeFlux(reinterpret_cast<Byte*>(dechiffre.data())))
    erreur = TypeErreurTrame::EmpreinteInvalide;
  else if (EstCompresse(format) && !platform::DecompresserZlib(dechiffre, corps, corpsMax))
    erreur = TypeErreurTrame::DecompressionImpossible;
  if (erreur != TypeErreurTrame::Aucune) corps.clear();
  tTravail.Rendre();
  return erreur;
}

bool TLecteurTrames::VerifierEntete(size_t position) {
  const auto* o = reinterpret_cast<const Byte*>(FTampon.data() + position);
  const auto format = static_cast<TypeFormatTrame>(o[1]);
  const Cardinal n = LongueurAnnoncee(o);
  if (o[0] != kVersionTrame) FErreur = TypeErreurTrame::VersionInconnue;
  else if (o[1] > static_cast<Byte>(TypeFormatTrame::CompresseCrypte)) FErreur = TypeErreurTrame::FormatInconnu;
  else if (FChiffreesSeulement && !EstChiffre(format)) FErreur = TypeErreurTrame::FormatRefuse;
  else if (n > FChargeMax) FErreur = TypeErreurTrame::TailleExcessive;
  else if (EstChiffre(format) && n < core::TClassCryptageClientServeur::kTailleMinimale)
    FErreur = TypeErreurTrame::TailleChiffrementInvalide;
  return FErreur == TypeErreurTrame::Aucune;
}

// Walks the frames from the first not wholly checked: its header once its 6
// bytes are in, an enciphered one's cipher sizes once 40 more are, then on
// to the next frame when it is whole.
bool TLecteurTrames::Verifier() {
  constexpr size_t kEnteteChiffre = core::TClassCryptageClientServeur::kTailleEntete;
  while (FErreur == TypeErreurTrame::Aucune) {
    const size_t dispo = FTampon.size() - FAVerifier;
    if (!FEnteteVerifiee) {
      if (dispo < kTailleEnteteTrame || !VerifierEntete(FAVerifier)) break;
      FEnteteVerifiee = true;
    }
    const auto* o = reinterpret_cast<const Byte*>(FTampon.data() + FAVerifier);
    const Cardinal n = LongueurAnnoncee(o);
    if (EstChiffre(static_cast<TypeFormatTrame>(o[1]))) {
      if (dispo < kTailleEnteteTrame + kEnteteChiffre) break;
      if (!TaillesChiffrementValides(std::string_view(FTampon).substr(FAVerifier + kTailleEnteteTrame, kEnteteChiffre),
                                     n)) {
        FErreur = TypeErreurTrame::TailleChiffrementInvalide;
        break;
      }
    }
    if (dispo < kTailleEnteteTrame + n) break;
    FAVerifier += kTailleEnteteTrame + n;
    FEnteteVerifiee = false;
  }
  return FErreur == TypeErreurTrame::Aucune;
}

size_t TLecteurTrames::ProchainPas() const {
  const size_t dispo = FTampon.size() - FAVerifier;
  if (!FEnteteVerifiee) return kTailleEnteteTrame - dispo;
  const auto* o = reinterpret_cast<const Byte*>(FTampon.data() + FAVerifier);
  const size_t entetes = kTailleEnteteTrame + core::TClassCryptageClientServeur::kTailleEntete;
  if (EstChiffre(static_cast<TypeFormatTrame>(o[1])) && dispo < entetes) return entetes - dispo;
  return kTailleEnteteTrame + LongueurAnnoncee(o) - dispo;
}

// Taken up to each next check only, so that nothing past a refused header
// is ever kept; a refused stream's bytes are given back.
bool TLecteurTrames::Ajouter(const void* octets, size_t taille) {
  if (FErreur != TypeErreurTrame::Aucune) return false;
  const char* p = static_cast<const char*>(octets);
  while (taille > 0) {
    const size_t pas = std::min(taille, ProchainPas());
    FTampon.append(p, pas);
    p += pas;
    taille -= pas;
    if (!Verifier()) {
      std::string().swap(FTampon);
      FDebut = FAVerifier = 0;
      return false;
    }
  }
  return true;
}

bool TLecteurTrames::SetChargeMax(Cardinal chargeMax) {
  FChargeMax = std::min(chargeMax, kTailleMaxCharge);
  if (FErreur != TypeErreurTrame::Aucune) return false;
  FAVerifier = FDebut;
  FEnteteVerifiee = false;
  if (Verifier()) return true;
  std::string().swap(FTampon);
  FDebut = FAVerifier = 0;
  return false;
}

bool TLecteurTrames::Extraire(const TCleTrame* cle, std::string& corps) {
  // Only frames before FAVerifier are whole, and they are checked.
  if (FErreur != TypeErreurTrame::Aucune || FAVerifier == FDebut) return false;
  const auto* o = reinterpret_cast<const Byte*>(FTampon.data() + FDebut);
  const Cardinal n = LongueurAnnoncee(o);
  const auto format = static_cast<TypeFormatTrame>(o[1]);
  std::string_view charge(FTampon.data() + FDebut + kTailleEnteteTrame, n);
  FErreur = DecoderCharge(format, charge, cle, corps, FChargeMax);
  if (FErreur != TypeErreurTrame::Aucune) {
    std::string().swap(FTampon);
    FDebut = FAVerifier = 0;
    return false;
  }
  FDebut += kTailleEnteteTrame + n;
  // Drop consumed bytes once they outweigh what is left; the room a rare
  // huge frame took is given back once nothing is pending.
  if (FDebut > FTampon.size() / 2) {
    FTampon.erase(0, FDebut);
    FAVerifier -= FDebut;
    FDebut = 0;
    if (FTampon.empty() && FTampon.capacity() > kGardeTampon) std::string().swap(FTampon);
  }
  return true;
}

// ---- discovery

namespace {
constexpr Byte kRecherche = 0;
constexpr Byte kReponseRecherche = 1;
}  // namespace

std::string ConstruireRecherche() {
  std::string s;
  TEcrivainOctets w(s);
  w.Octet(kVersionTrame);
  w.Octet(kRecherche);
  w.Mot(0);
  return s;
}

bool EstRecherche(std::string_view d) {
  return d.size() == kTailleRecherche && Byte(d[0]) == kVersionTrame && Byte(d[1]) == kRecherche && d[2] == 0 &&
         d[3] == 0;
}

std::string ConstruireReponseRecherche(const TypeServeurIP& a) {
  std::string s;
  TEcrivainOctets w(s);
  w.Octet(kVersionTrame);
  w.Octet(kReponseRecherche);
  w.Mot(a.PortTCPEcoute);
  w.Version(a.VersionBase);
  w.Octet(a.Visible ? 1 : 0);
  if (!w.Texte8(a.Host)) w.Texte8(String());
  if (!w.Texte16(a.Fichier, kTailleMaxDatagramme - s.size() - 2)) w.Texte16(String());
  return s;
}

bool LireReponseRecherche(std::string_view d, TypeServeurIP& a) {
  if (d.size() > kTailleMaxDatagramme) return false;
  TLecteurOctets r(d);
  Byte version, genre;
  if (!r.Octet(version) || version != kVersionTrame || !r.Octet(genre) || genre != kReponseRecherche) return false;
  return r.Mot(a.PortTCPEcoute) && a.PortTCPEcoute != 0 && r.Version(a.VersionBase) && r.Booleen(a.Visible) &&
         r.Texte8(a.Host) && r.Texte16(a.Fichier) && r.Fin();
}

}  // namespace serverlink
