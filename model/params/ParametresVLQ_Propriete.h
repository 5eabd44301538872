#pragma once
// Ownership and housekeeping of a base: its identifier, owning teacher,
// name, last-modification dates, identity-card text, and the automatic
// archiving and backup settings.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, then the modification command unless local). The archiving and
// backup settings send only their changed parts, by name, tell the base's
// publisher ("PARCHIVAGE", "PSAUVEGARDE") and, while the base file is not
// loaded, keep a copy of what was set. The identity card is local only; its
// command (8) is received, never sent.
//
// The archive and backup folders are texts a peer can send: they are stored
// as received, and whoever uses one as a path turns it into one through
// platform::CheminSousRacine.
#include "objectdb/ParametresBase.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;

struct TypeParametresArchivage {
  bool ArchivageActif = false;
  TDateTime HeureArchivage = 0;  // a time of day
  Cardinal NombreArchives = 0;
  String RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  bool AvecPhoto = false;
  bool AvecLettreType = false;
  bool AvecDocJoint = false;
  friend bool operator==(const TypeParametresArchivage&, const TypeParametresArchivage&) = default;
};

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  Integer FrequenceSauvegarde = 0;
  String RepertoireSauvegarde;
  Integer CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
  friend bool operator==(const TypeParametresSauvegarde&, const TypeParametresSauvegarde&) = default;
};

class TParametresPropriete : public objectdb::TParametresBase {
 public:
  enum : Integer {
    cIdentificateurBase = 0,
    cProfesseurProprietaire = 1,
    cParametresArchivage = 3,
    cParametresSauvegarde = 4,
    cNomBaseVelmare = 5,
    cDateDerniereModification = 6,
    cDateDerniereMAJSMS = 7,
    cCarteIdentite = 8,  // received only
  };

  String NomClasse() const override { return u"TParametresPropriete"; }
  void Initialiser() override;
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  void SetIdentificateurBase(Cardinal AValeur);
  void SetProfesseurProprietaire(Cardinal AValeur);
  void SetParametresArchivage(const TypeParametresArchivage& AValeur);
  void SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur);
  void SetNomBaseVelmare(const String& AValeur);
  void SetDateDerniereModification(TDateTime AValeur);
  void SetDateDerniereMAJSMS(TDateTime AValeur);
  void SetCarteIdentite(const String& AValeur);

  // Defaults (active, 08:00, 15 archives, no photo, letter or document),
  // in the archive folder of the root of "ARCHIVAGE"; next archiving today
  // at 08:00, or tomorrow when ARAJDate and that time is past.
  void InitialiserParametresArchivage(bool ARAJDate);
  // Defaults (active, every 4, counter and date 0) in the root of "SAUVEGARDE".
  void InitialiserParametresSauvegarde();

  // ARacine joined with "Archives_" / "Sauvegardes_" and the base file's
  // name without folder or extension.
  String GetRepertoireArchivage(const String& ARacine);
  String GetRepertoireSauvegarde(const String& ARacine);
  // The folder of a kind: the application's directories extension when one
  // is registered and answers, else the base file's folder.
  String RepertoireRacine(const String& AGenre);

  Cardinal IdentificateurBase() const { return FIdentificateurBase; }
  Cardinal ProfesseurProprietaire() const { return FProfesseurProprietaire; }
  const TypeParametresArchivage& ParametresArchivage() const { return FParametresArchivage; }
  const TypeParametresArchivage& SaveParametresArchivage() const { return FSaveParametresArchivage; }
  const TypeParametresSauvegarde& ParametresSauvegarde() const { return FParametresSauvegarde; }
  const TypeParametresSauvegarde& SaveParametresSauvegarde() const { return FSaveParametresSauvegarde; }
  const String& NomBaseVelmare() const { return FNomBaseVelmare; }
  TDateTime DateDerniereModification() const { return FDateDerniereModification; }
  TDateTime DateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  const String& CarteIdentite() const { return FCarteIdentite; }

  // The volume facts the stored form fills when the base file is opened.
  Integer FTypeLecteur = 0;
  String FNomSystemeBase;
  Cardinal FFlagSysteme = 0;

 private:
  String NomFichierBase();

  Cardinal FIdentificateurBase = 0;
  Cardinal FProfesseurProprietaire = 0;
  TypeParametresArchivage FParametresArchivage;
  TypeParametresArchivage FSaveParametresArchivage;
  TypeParametresSauvegarde FParametresSauvegarde;
  TypeParametresSauvegarde FSaveParametresSauvegarde;
  String FNomBaseVelmare;
  TDateTime FDateDerniereModification = 0;
  TDateTime FDateDerniereMAJSMS = 0;
  String FCarteIdentite;
};

}  // namespace model::params
