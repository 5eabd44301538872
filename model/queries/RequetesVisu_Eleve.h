#pragma once
// Students as pages, lists, letters and messages name them, with their
// origin school and their road-safety and first-aid certificates. Students
// have no civility: every civility layout is empty. Their layouts keep the
// texts as stored (no trimming) and use the first given name of
// StrPremierPrenom. Holds the tables, owns none; answers the recipient
// interface like the other person display objects.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_Provenance.h"

namespace model::queries {

class TRequetesVisuEleve : public objectdb::TRequetesXi, public virtual IRequetesVisuIndividuMessage {
 public:
  using TypeEleve = model::assessment::TypeEleve;

  TRequetesVisuEleve(model::assessment::TXiEleve* AXiEleve, model::shared::TXiProvenance* AXiProvenance)
      : FTableEleve(AXiEleve), FTableProvenance(AXiProvenance) {}

  // Empty for a missing student.
  String StrNomEtPrenom(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) override;
  static String StrNomEtPrenomSelonMode(const TypeEleve& AEleve, TypeModeNomEtPrenom AModeNomEtPrenom);
  // The first first name: its typed capitals at the start and after each
  // hyphen, lower case elsewhere, ending at the first blank found from the
  // fourth character on ("JEAN-PIERRE MARIE" -> "Jean-Pierre", "LI NA" ->
  // "Li na").
  static String StrPremierPrenom(const TypeEleve& AEleve);
  String StrCivilite(Cardinal) override { return {}; }
  // The origin school's long label; empty when the student or the school is missing.
  String StrProvenance(Cardinal ANumero) const;
  // "Délivrée", "Non délivrée" or "Non renseigné"; empty for a missing student.
  String StrASSR1(Cardinal ANumero) const;
  String StrASSR2(Cardinal ANumero) const;
  String StrPSC1(Cardinal ANumero) const;
  // "ASSR 1 et 2", "ASSR 1", "ASSR 2" as delivered, else "Aucune" (a missing
  // student too).
  String StrListeASSR(Cardinal ANumero) const;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  String StrAttestation(Cardinal ANumero, model::assessment::TypeEtatAttestation TypeEleve::*AChamp) const;

  model::assessment::TXiEleve* FTableEleve;            // not owned
  model::shared::TXiProvenance* FTableProvenance;      // not owned
};

}  // namespace model::queries
