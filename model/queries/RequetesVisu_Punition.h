#pragma once
// A punishment's sessions as letters, lists and pages show them: one text
// per aspect (dates, hours, supervisors' functions, civilities and names,
// rooms), the sessions' texts in the order of the punishment's sessions
// joined as "A, B et C". With substitution, a postponed session shows its
// postponement's values instead of its own. A teacher supervisor is shown
// before a staff one, never both. A missing punishment gives the empty
// text. Holds the tables and query objects it reads, owns none.
#include <vector>

#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_Punition.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_LieuDossier.h"

namespace model::queries {

class TRequetesVisuPunition : public objectdb::TRequetesXi {
 public:
  TRequetesVisuPunition(model::schoollife::TXiPunition* AXiPunition,
                        model::schoollife::TXiProgrammationPunition* AXiProgrammationPunition,
                        model::shared::TXiFonctionPersonnel* AXiFonctionPersonnel,
                        model::shared::TXiLieuDossier* AXiLieuDossier, TRequetesPunition* ARequetesPunition,
                        TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                        TRequetesVisuPersonnel* ARequetesVisuPersonnel, TRequetesVisuPlaces* ARequetesVisuPlaces)
      : FXiPunition(AXiPunition),
        FXiProgrammationPunition(AXiProgrammationPunition),
        FXiFonctionPersonnel(AXiFonctionPersonnel),
        FXiLieuDossier(AXiLieuDossier),
        FRequetesPunition(ARequetesPunition),
        FRequetesVisuProfesseur(ARequetesVisuProfesseur),
        FRequetesVisuPersonnel(ARequetesVisuPersonnel),
        FRequetesVisuPlaces(ARequetesVisuPlaces) {}

  // Every session's date in the fixed short format, a postponement's
  // missing row giving the date 0.
  String DatesProgrammeesPunitionNumero(Cardinal ANumeroPunition, bool AAvecSubstitutionSiReportPunition) const;
  // The hour label of each session's slot; nothing for a session without one.
  String HeuresProgrammeesPunitionNumero(Cardinal ANumeroPunition, bool AAvecSubstitutionSiReportPunition) const;
  // A teacher supervisor shows the teachers' staff function.
  String FonctionsSurveillantsProgrammesPunitionNumero(Cardinal ANumeroPunition,
                                                       bool AAvecSubstitutionSiReportPunition) const;
  String CivilitesSurveillantsProgrammesPunitionNumero(Cardinal ANumeroPunition,
                                                       bool AAvecSubstitutionSiReportPunition) const;
  String NomsSurveillantsProgrammesPunitionNumero(Cardinal ANumeroPunition,
                                                  bool AAvecSubstitutionSiReportPunition) const;
  // The place's name trimmed; a place that names no row adds an empty text.
  String SallesProgrammeesPunitionNumero(Cardinal ANumeroPunition, bool AAvecSubstitutionSiReportPunition) const;

  // The texts in order: "A", "A et B", "A, B et C"; an empty result so far
  // takes the next text without a separator.
  static String JoindreTextes(const std::vector<String>& ATextes);

 private:
  // What one session shows: its own values, or its postponement's.
  struct TSeance {
    TDateTime Date = 0;
    Cardinal Place = 0;
    Cardinal NumeroLieu = 0;
    Cardinal NumeroProfesseur = 0;
    Cardinal NumeroPersonnel = 0;
  };
  // The texts joined as they come: each is held until the next one shows
  // whether it was the last.
  class TJointure {
   public:
    void Ajouter(String ATexte);
    String Texte() &&;

   private:
    String FTexte, FAttente;
    bool FEnAttente = false;
  };
  using TTexteSeance = void (TRequetesVisuPunition::*)(const TSeance&, TJointure&) const;
  String Textes(Cardinal ANumeroPunition, bool AAvecSubstitution, TTexteSeance ATexte) const;

  void Date(const TSeance& ASeance, TJointure& ATextes) const;
  void Heure(const TSeance& ASeance, TJointure& ATextes) const;
  void Fonction(const TSeance& ASeance, TJointure& ATextes) const;
  void Civilite(const TSeance& ASeance, TJointure& ATextes) const;
  void Nom(const TSeance& ASeance, TJointure& ATextes) const;
  void Salle(const TSeance& ASeance, TJointure& ATextes) const;

  model::schoollife::TXiPunition* FXiPunition;                            // not owned
  model::schoollife::TXiProgrammationPunition* FXiProgrammationPunition;  // not owned
  model::shared::TXiFonctionPersonnel* FXiFonctionPersonnel;              // not owned
  model::shared::TXiLieuDossier* FXiLieuDossier;                          // not owned
  TRequetesPunition* FRequetesPunition;                                   // not owned
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;                       // not owned
  TRequetesVisuPersonnel* FRequetesVisuPersonnel;                         // not owned
  TRequetesVisuPlaces* FRequetesVisuPlaces;                               // not owned
};

}  // namespace model::queries
