// The bodies of the parameter services' fixture, compiled once per test
// binary.
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace services::product::essai {

ServicesParametres::ServicesParametres() {
  C.Persister(C.Base->XiLettreType(), u"LettreType");
  C.Persister(C.Base->XiSMSType(), u"SMSType");
  C.Persister(C.Base->XiBulletin(), u"Bulletin");
  C.Creer<TServiceParametresConfiguration>();
  C.Creer<TServiceParametresAbsence>();
  C.Creer<TServiceParametresBrevet>();
  C.Creer<TServiceParametresZkt>();
  C.Creer<TServiceParametresExport>();
  C.Creer<TServiceParametresNotation>();
  C.Creer<TServiceParametresImpression>();
  C.Creer<TServiceParametresPropriete>();
  C.Creer<TServiceParametresIdentite>();
  C.Creer<TServiceLibelleHeure>();
}

ServicesParametres::~ServicesParametres() {
  for (int i = 0; i < C.Base->NombreParametresBase(); ++i)
    C.Base->GetParametresBaseParIndice(i)->SetPersistance(nullptr);
}

}  // namespace services::product::essai
