#include "model/params/ParametresVLQ_Propriete.h"

#include <cmath>

#include "model/params/ModificationParametres.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "platform/Aleatoire.h"
#include "platform/Horloge.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;

namespace {

constexpr TDateTime kUneMilliseconde = 1.0 / 86400000.0;

bool DatesEgales(TDateTime A, TDateTime B) { return std::fabs(A - B) < kUneMilliseconde; }

// The parts of a composite whose date-times count as equal within 1 ms.
class TPartiesDifferentes {
 public:
  explicit TPartiesDifferentes(TEntreesModifiees& AEntrees) : FEntrees(AEntrees) {}
  template <class V>
  void operator()(const String& ANom, const V& AAncien, const V& ANouveau) {
    FEntrees.Partie(ANom, AAncien, ANouveau);
  }
  void operator()(const String& ANom, const TDateTime& AAncien, const TDateTime& ANouveau) {
    if (!DatesEgales(AAncien, ANouveau))
      FEntrees.Ajouter([&] { return TEntreesModifiees::Entree(ANouveau, ANom); });
  }

 private:
  TEntreesModifiees& FEntrees;
};

// The parts of each composite, by entry name, in sending order.
template <class T, class F>
void PartiesArchivage(T& A, T& B, F AFaire) {
  AFaire(u"AAC", A.ArchivageActif, B.ArchivageActif);
  AFaire(u"AH", A.HeureArchivage, B.HeureArchivage);
  AFaire(u"AN", A.NombreArchives, B.NombreArchives);
  AFaire(u"AR", A.RepertoireArchivage, B.RepertoireArchivage);
  AFaire(u"ADP", A.DateProchainArchivage, B.DateProchainArchivage);
  AFaire(u"AP", A.AvecPhoto, B.AvecPhoto);
  AFaire(u"ALT", A.AvecLettreType, B.AvecLettreType);
  AFaire(u"ADJ", A.AvecDocJoint, B.AvecDocJoint);
}

template <class T, class F>
void PartiesSauvegarde(T& A, T& B, F AFaire) {
  AFaire(u"SAC", A.SauvegardeActive, B.SauvegardeActive);
  AFaire(u"SF", A.FrequenceSauvegarde, B.FrequenceSauvegarde);
  AFaire(u"SR", A.RepertoireSauvegarde, B.RepertoireSauvegarde);
  AFaire(u"SDC", A.CompteurDerniereSauvegarde, B.CompteurDerniereSauvegarde);
  AFaire(u"SDDS", A.DateDerniereSauvegarde, B.DateDerniereSauvegarde);
}

// Folder and extension dropped, either separator.
String NomSansRepertoireNiExtension(const String& AFichier) {
  const size_t sep = AFichier.find_last_of(u"/\\");
  String nom = sep == String::npos ? AFichier : AFichier.substr(sep + 1);
  const size_t point = nom.rfind(u'.');
  if (point != String::npos) nom.resize(point);
  return nom;
}

String RepertoireDe(const String& AFichier) {
  const size_t sep = AFichier.find_last_of(u"/\\");
  return sep == String::npos ? String() : AFichier.substr(0, sep + 1);
}

// A folder joined with a name, in the folder's own separator.
String Joindre(const String& ARepertoire, const String& ANom) {
  if (ARepertoire.empty()) return ANom;
  const char16_t dernier = ARepertoire.back();
  if (dernier == u'/' || dernier == u'\\') return ARepertoire + ANom;
  const bool windows = ARepertoire.find(u'\\') != String::npos && ARepertoire.find(u'/') == String::npos;
  return ARepertoire + (windows ? u'\\' : u'/') + ANom;
}

}  // namespace

void TParametresPropriete::Initialiser() {
  FIdentificateurBase = platform::SourceAleatoireCourante().Suivant(65535);
  InitialiserParametresArchivage(false);
  InitialiserParametresSauvegarde();
  FNomBaseVelmare.clear();
  FDateDerniereModification = 0;
  FDateDerniereMAJSMS = 0;
  FCarteIdentite.clear();
}

void TParametresPropriete::SetIdentificateurBase(Cardinal AValeur) {
  ModifierParametre(*this, FIdentificateurBase, AValeur, cIdentificateurBase,
                    [&] { return TCustomParametres{MakeCardinal(FIdentificateurBase)}; });
}

void TParametresPropriete::SetProfesseurProprietaire(Cardinal AValeur) {
  ModifierParametre(*this, FProfesseurProprietaire, AValeur, cProfesseurProprietaire,
                    [&] { return TCustomParametres{MakeCardinal(FProfesseurProprietaire)}; });
}

void TParametresPropriete::SetNomBaseVelmare(const String& AValeur) {
  ModifierParametre(*this, FNomBaseVelmare, AValeur, cNomBaseVelmare,
                    [&] { return TCustomParametres{MakeChaine(FNomBaseVelmare)}; });
}

void TParametresPropriete::SetDateDerniereModification(TDateTime AValeur) {
  ModifierParametre(*this, FDateDerniereModification, AValeur, cDateDerniereModification,
                    [&] { return TCustomParametres{MakeDateTime(u"", FDateDerniereModification)}; });
}

void TParametresPropriete::SetDateDerniereMAJSMS(TDateTime AValeur) {
  ModifierParametre(*this, FDateDerniereMAJSMS, AValeur, cDateDerniereMAJSMS,
                    [&] { return TCustomParametres{MakeDateTime(u"", FDateDerniereMAJSMS)}; });
}

void TParametresPropriete::SetCarteIdentite(const String& AValeur) { FCarteIdentite = AValeur; }

void TParametresPropriete::SetParametresArchivage(const TypeParametresArchivage& AValeur) {
  const bool change = ModifierParties(*this, FParametresArchivage, AValeur, cParametresArchivage,
                                      [&](TEntreesModifiees& e) {
                                        const TypeParametresArchivage& a = FParametresArchivage;
                                        PartiesArchivage(a, AValeur, TPartiesDifferentes(e));
                                      });
  if (!change) return;
  NotifierApresModification(*this, &FParametresArchivage, u"PARCHIVAGE");
  if (FPersistanceParametresBase && !FPersistanceParametresBase->NetBaseEstChargee())
    FSaveParametresArchivage = FParametresArchivage;
}

void TParametresPropriete::SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur) {
  const bool change = ModifierParties(*this, FParametresSauvegarde, AValeur, cParametresSauvegarde,
                                      [&](TEntreesModifiees& e) {
                                        const TypeParametresSauvegarde& a = FParametresSauvegarde;
                                        PartiesSauvegarde(a, AValeur, TPartiesDifferentes(e));
                                      });
  if (!change) return;
  NotifierApresModification(*this, &FParametresSauvegarde, u"PSAUVEGARDE");
  if (FPersistanceParametresBase && !FPersistanceParametresBase->NetBaseEstChargee())
    FSaveParametresSauvegarde = FParametresSauvegarde;
}

String TParametresPropriete::NomFichierBase() {
  return FPersistanceParametresBase ? FPersistanceParametresBase->GetNomFichier() : String();
}

String TParametresPropriete::RepertoireRacine(const String& AGenre) {
  if (auto fournisseur = RepertoiresApplication()) {
    String r = fournisseur->GetRepertoire(AGenre);
    if (!r.empty()) return r;
  }
  return RepertoireDe(NomFichierBase());
}

String TParametresPropriete::GetRepertoireArchivage(const String& ARacine) {
  return Joindre(ARacine, u"Archives_" + NomSansRepertoireNiExtension(NomFichierBase()));
}

String TParametresPropriete::GetRepertoireSauvegarde(const String& ARacine) {
  return Joindre(ARacine, u"Sauvegardes_" + NomSansRepertoireNiExtension(NomFichierBase()));
}

void TParametresPropriete::InitialiserParametresArchivage(bool ARAJDate) {
  const TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  const TDateTime huitHeures = platform::EncoderHeure(8, 0, 0);
  TypeParametresArchivage p;
  p.ArchivageActif = true;
  p.HeureArchivage = huitHeures;
  p.NombreArchives = 15;
  p.RepertoireArchivage = GetRepertoireArchivage(RepertoireRacine(u"ARCHIVAGE"));
  p.DateProchainArchivage = std::floor(maintenant) + huitHeures;
  if (ARAJDate && maintenant - p.DateProchainArchivage > kUneMilliseconde) p.DateProchainArchivage += 1;
  SetParametresArchivage(p);
}

void TParametresPropriete::InitialiserParametresSauvegarde() {
  TypeParametresSauvegarde p;
  p.SauvegardeActive = true;
  p.FrequenceSauvegarde = 4;
  p.RepertoireSauvegarde = GetRepertoireSauvegarde(RepertoireRacine(u"SAUVEGARDE"));
  SetParametresSauvegarde(p);
}

void TParametresPropriete::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                       TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  const auto lire = [&](const String& ANom, auto&, auto& AValeur) { LirePartie(p, ANom, AValeur); };
  switch (AIdentifiantMethode) {
    case cIdentificateurBase:
      return SetIdentificateurBase(p.GetCardinal(u""));
    case cProfesseurProprietaire:
      return SetProfesseurProprietaire(p.GetCardinal(u""));
    case cParametresArchivage: {
      TypeParametresArchivage v = FParametresArchivage;
      PartiesArchivage(v, v, lire);
      return SetParametresArchivage(v);
    }
    case cParametresSauvegarde: {
      TypeParametresSauvegarde v = FParametresSauvegarde;
      PartiesSauvegarde(v, v, lire);
      return SetParametresSauvegarde(v);
    }
    case cNomBaseVelmare:
      return SetNomBaseVelmare(p.GetChaine(u""));
    case cDateDerniereModification:
      return SetDateDerniereModification(p.GetDateTime(u""));
    case cDateDerniereMAJSMS:
      return SetDateDerniereMAJSMS(p.GetDateTime(u""));
    case cCarteIdentite:
      return SetCarteIdentite(p.GetChaine(u""));
    default:
      return;
  }
}

}  // namespace model::params
