#pragma once
// Establishment-wide switches: file options, stream management, the size
// limit of the establishment's documents, the suspension of imports, the
// mail counter, company, ENT, roll-call and half-board management, the
// options of new teaching services, the automatic disconnection of idle web
// sessions and the locking of signed-off homework books.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, then the modification command unless local); dates and times are
// compared exactly. Streams, disconnection and the document size also tell
// the base's publisher, local set or not, once the value has changed.
//
// A new base does not manage streams: a user turns it on.
#include <array>

#include "model/params/Type_GenreRepasEleve.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;

struct TypeDatesFormateurs {
  TDateTime DateDebutFormation = 0;
  TDateTime DateDernierEnregistrement = 0;
  friend bool operator==(const TypeDatesFormateurs&, const TypeDatesFormateurs&) = default;
};

// A daily slot, times of day.
struct TypeCreneauSuspensionImport {
  bool Actif = false;
  TDateTime HeureDebut = 0;
  TDateTime HeureFin = 0;
  friend bool operator==(const TypeCreneauSuspensionImport&, const TypeCreneauSuspensionImport&) = default;
};

// Slots 1 and 2 at index slot - 1.
struct TypeSuspensionImport {
  TDateTime DateFinSuspensionImport = 0;
  std::array<TypeCreneauSuspensionImport, 2> CreneauxSuspensionImport{};
  friend bool operator==(const TypeSuspensionImport&, const TypeSuspensionImport&) = default;
};

struct TypeParametresServiceParDefaut {
  bool AvecSousServices = true;
  bool AvecMoyennesSousServices = true;
  bool AvecMoyenneMatiere = true;
  bool AppreciationParSousService = false;
  bool ProfResponsable = true;
  bool AfficherProfServiceSansSousServices = true;
  bool AfficherProfServiceMonoEnseignant = true;
  bool ToutProfSurLigneResponsable = false;
  bool ProfSousMatiere = true;
  bool MatiereSousService = true;
  bool MatiereProfSurMemeLigne = false;
  friend bool operator==(const TypeParametresServiceParDefaut&, const TypeParametresServiceParDefaut&) = default;
};

struct TypeParametresDeconnexionAutomatique {
  bool Activation = false;
  Cardinal Delai = 3600;  // seconds
  friend bool operator==(const TypeParametresDeconnexionAutomatique&,
                         const TypeParametresDeconnexionAutomatique&) = default;
};

class TParametresConfiguration : public objectdb::TParametresBase {
 public:
  // Index 3 is not used; the training dates send nothing.
  enum : Integer {
    cNomFichierDOS = 0,
    cCompresserFichierDeNotes = 1,
    cGestionFilieres = 2,
    cSuspensionImport = 4,
    cNumeroCourrier = 5,
    cGestionEntrepriseActive = 6,
    cGestionENTActive = 7,
    cGestionAppelsNonFaits = 8,
    cGestionDemiPension = 9,
    cParametresServiceParDefaut = 10,
    cParametresDeconnexionAutomatique = 11,
    cTailleMaxDocJointEtablissement = 12,
    cVerrouillerCDTVises = 13
  };

  String NomClasse() const override { return u"TParametresConfiguration"; }
  // The training dates are today's date, from the injected clock.
  void Initialiser() override;
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  void SetNomFichierDOS(bool AValeur);
  void SetCompresserFichierDeNotes(bool AValeur);
  void SetGestionFilieres(bool AValeur);
  void SetTailleMaxDocJointEtablissement(Integer AValeur);
  // Backed up and stored, never sent.
  void SetDatesFormateurs(const TypeDatesFormateurs& AValeur);
  void SetSuspensionImport(const TypeSuspensionImport& AValeur);
  void SetNumeroCourrier(Cardinal AValeur);
  void SetGestionEntrepriseActive(bool AValeur);
  void SetGestionENTActive(bool AValeur);
  void SetGestionAppelsNonFaits(bool AValeur);
  void SetGestionDemiPension(const TypeVlqParametresDemiPension& AValeur);
  void SetActivationGestionDemiPension(TypeGenreRepasEleve ARepas, bool AValeur);
  void SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur);
  void SetParametresDeconnexionAutomatique(const TypeParametresDeconnexionAutomatique& AValeur);
  void SetVerrouillerCDTVises(bool AValeur);

  bool NomFichierDOS() const { return FNomFichierDOS; }
  bool CompresserFichierDeNotes() const { return FCompresserFichierDeNotes; }
  bool GestionFilieres() const { return FGestionFilieres; }
  Integer TailleMaxDocJointEtablissement() const { return FTailleMaxDocJointEtablissement; }
  const TypeDatesFormateurs& DatesFormateurs() const { return FDatesFormateurs; }
  const TypeSuspensionImport& SuspensionImport() const { return FSuspensionImport; }
  Cardinal NumeroCourrier() const { return FNumeroCourrier; }
  bool GestionEntrepriseActive() const { return FGestionEntrepriseActive; }
  bool GestionENTActive() const { return FGestionENTActive; }
  bool GestionAppelsNonFaits() const { return FGestionAppelsNonFaits; }
  const TypeVlqParametresDemiPension& GestionDemiPension() const { return FActivationGestionDemiPension; }
  bool GetActivationGestionDemiPension(TypeGenreRepasEleve ARepas) const {
    return FActivationGestionDemiPension[static_cast<size_t>(ARepas)];
  }
  const TypeParametresServiceParDefaut& ParametresServiceParDefaut() const { return FParametresServiceParDefaut; }
  const TypeParametresDeconnexionAutomatique& ParametresDeconnexionAutomatique() const {
    return FParametresDeconnexionAutomatique;
  }
  bool VerrouillerCDTVises() const { return FVerrouillerCDTVises; }

 private:
  bool FNomFichierDOS = false;
  bool FCompresserFichierDeNotes = true;
  bool FGestionFilieres = false;
  Integer FTailleMaxDocJointEtablissement = 10240;
  TypeDatesFormateurs FDatesFormateurs;
  TypeSuspensionImport FSuspensionImport;
  Cardinal FNumeroCourrier = 0;
  bool FGestionEntrepriseActive = true;
  bool FGestionENTActive = false;
  bool FGestionAppelsNonFaits = true;
  TypeVlqParametresDemiPension FActivationGestionDemiPension{true, false};
  TypeParametresServiceParDefaut FParametresServiceParDefaut;
  TypeParametresDeconnexionAutomatique FParametresDeconnexionAutomatique;
  bool FVerrouillerCDTVises = false;
};

}  // namespace model::params
