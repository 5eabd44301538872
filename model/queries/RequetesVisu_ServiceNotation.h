#pragma once
// Teaching services as pages show them: the subject (or sub-subject) and
// the teachers. Holds the tables and queries it reads, owns none.
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/shared/TableQdr_Matiere.h"

namespace model::queries {

class TRequetesServiceNotation;

class TRequetesVisuServiceNotation : public objectdb::TRequetesXi {
 public:
  TRequetesVisuServiceNotation(model::assessment::TXiService* AXiService, model::shared::TXiMatiere* AXiMatiere,
                               model::assessment::TXiSousMatiere* AXiSousMatiere,
                               TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                               TRequetesServiceNotation* ARequetesServiceNotation)
      : FXiService(AXiService),
        FXiMatiere(AXiMatiere),
        FXiSousMatiere(AXiSousMatiere),
        FRequetesVisuProfesseur(ARequetesVisuProfesseur),
        FRequetesServiceNotation(ARequetesServiceNotation) {}

  // The subject's label, or the sub-subject's for a sub-subject service,
  // trimmed; empty for 0, a missing service or a missing subject.
  String StrMatiere(Cardinal ANumeroService) const;
  // The service's teachers in their order, joined by ASeparateur.
  String StrProfesseurs(Cardinal ANumeroService, bool AAvecProfesseurResponsable, TypeModeNomEtPrenom AModeNomEtPrenom,
                        StringView ASeparateur) const;
  // "subject<ASeparateur>teacher/teacher", trimmed at both ends only.
  String StrInfosMatiereEtProfesseur(Cardinal ANumeroService, StringView ASeparateur,
                                     TypeModeNomEtPrenom ATypeNomPrenom) const;

 private:
  model::assessment::TXiService* FXiService;              // not owned
  model::shared::TXiMatiere* FXiMatiere;                  // not owned
  model::assessment::TXiSousMatiere* FXiSousMatiere;      // not owned
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;       // not owned
  TRequetesServiceNotation* FRequetesServiceNotation;     // not owned
};

}  // namespace model::queries
