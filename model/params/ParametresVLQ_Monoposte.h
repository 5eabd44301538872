#pragma once
// The consultation settings of a base exchanged with the single-station
// edition: two consultation modes, each with its password and the features
// it opens, the features of the current consultation, whether the base may
// be consulted and a record count.
//
// The values are local: every setter only stores (no comparison, backup,
// command or notification) and a received command changes nothing. The
// passwords stay enciphered; they print masked.
#include "core/Type_MotDePasseCrypte.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

// The features open in a consultation.
struct TypeFonctionnalitesConsult {
  bool InfosEleves = false;
  bool Absences = false;
  bool HyperNotes = false;
  bool Bulletins = false;
  bool Orientations = false;
  bool Impressions = false;
  bool ImprBulletins = false;
  bool Statistiques = false;
  bool AbsencesSemaineEnCours = false;
  // Weeks shown before and after the current one.
  core::Cardinal NbSemainesAvant = 0;
  core::Cardinal NbSemainesApres = 0;
  bool PunitionsEtSanctions = false;
  bool Fct_Inutilisee2 = false;
  bool Fct_Inutilisee3 = false;

  bool operator==(const TypeFonctionnalitesConsult&) const = default;
};

class TParametresMonoposte : public objectdb::TParametresBase {
 public:
  TParametresMonoposte() { Initialiser(); }

  core::String NomClasse() const override { return u"TParametresMonoposte"; }
  void Initialiser() override;
  // These values are never exchanged: whatever the index, nothing changes.
  void TraiterCommandeModification(core::Integer, core::TDictionnaireParametres&) override {}

  const core::TypeMotDePasseCrypte& MotDePasseConsult1() const { return FMotDePasseConsult1; }
  const core::TypeMotDePasseCrypte& MotDePasseConsult2() const { return FMotDePasseConsult2; }
  const TypeFonctionnalitesConsult& FonctionnalitesConsultationMode1() const {
    return FFonctionnalitesConsultationMode1;
  }
  const TypeFonctionnalitesConsult& FonctionnalitesConsultationMode2() const {
    return FFonctionnalitesConsultationMode2;
  }
  const TypeFonctionnalitesConsult& FonctionnalitesConsult() const { return FFonctionnalitesConsult; }
  bool BaseConsultable() const { return FBaseConsultable; }
  core::Cardinal NombreEnregistrements() const { return FNombreEnregistrements; }

  void SetMotDePasseConsult1(const core::TypeMotDePasseCrypte& AValeur) { FMotDePasseConsult1 = AValeur; }
  void SetMotDePasseConsult2(const core::TypeMotDePasseCrypte& AValeur) { FMotDePasseConsult2 = AValeur; }
  void SetFonctionnalitesConsultationMode1(const TypeFonctionnalitesConsult& AValeur) {
    FFonctionnalitesConsultationMode1 = AValeur;
  }
  void SetFonctionnalitesConsultationMode2(const TypeFonctionnalitesConsult& AValeur) {
    FFonctionnalitesConsultationMode2 = AValeur;
  }
  void SetFonctionnalitesConsult(const TypeFonctionnalitesConsult& AValeur) { FFonctionnalitesConsult = AValeur; }
  void SetBaseConsultable(bool AValeur) { FBaseConsultable = AValeur; }
  // The same store, for the readers of bases older than version 11.
  void SetBaseConsultableAvant11(bool AValeur) { FBaseConsultable = AValeur; }
  void SetNombreEnregistrements(core::Cardinal AValeur) { FNombreEnregistrements = AValeur; }

 private:
  core::TypeMotDePasseCrypte FMotDePasseConsult1;
  core::TypeMotDePasseCrypte FMotDePasseConsult2;
  TypeFonctionnalitesConsult FFonctionnalitesConsultationMode1;
  TypeFonctionnalitesConsult FFonctionnalitesConsultationMode2;
  TypeFonctionnalitesConsult FFonctionnalitesConsult;
  bool FBaseConsultable = false;
  core::Cardinal FNombreEnregistrements = 0;
};

}  // namespace model::params
