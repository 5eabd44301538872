#pragma once
// Students' identifiers in the national student registry, by the rules of
// the guardians' (TRequetesSconet): whether a value is free among the
// students, and the value a student should carry. Several students may
// hold one value; only a student other than the one ignored takes it.
// Holds the two tables, owns nothing; main thread only.
#include "model/queries/Requetes_Sconet.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment

namespace model::queries {

class TRequetesVlqSconet : public TRequetesSconet {
 public:
  TRequetesVlqSconet(model::shared::TXiResponsable* AXiResponsable, model::assessment::TXiEleve* AXiEleve)
      : TRequetesSconet(AXiResponsable), FXiEleve(AXiEleve) {}

  // No student but ASaufNumeroEleve holds the value, nor its translated form.
  bool EstUnIdentSconetDisponiblePourLesEleves(Cardinal AIdentSconet, Cardinal ASaufNumeroEleve,
                                               bool AIdentSconetValide) const;
  // The student's registry value when valid (ADonneParSconet true, without
  // an availability test); else its own candidate when free, else a free
  // drawn value (ADonneParSconet false); none for a missing student
  // (ADonneParSconet untouched) or when every draw is taken.
  Cardinal DeterminerIdentSconetDisponiblePourLEleve(Cardinal ANumeroEleve, bool& ADonneParSconet) const;

 private:
  TEstPris PrisParUnEleve() const;

  model::assessment::TXiEleve* FXiEleve;  // not owned
};

}  // namespace model::queries
