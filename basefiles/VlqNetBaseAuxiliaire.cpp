#include "basefiles/VlqNetBaseAuxiliaire.h"

#include "model/queries/BaseXiVlq.h"

namespace basefiles {

TVlqNetBaseAuxiliaire::TVlqNetBaseAuxiliaire(Cardinal ARangBase, objectdb::TNetControleBaseClass AControleBaseClass,
                                             TRef<objectdb::IListeNetFormatterClass> AListe,
                                             core::TMulticastEventsManager* AGestionnaireEvenements,
                                             objectdb::IPersonnalisationNetBase* APersonnalisation,
                                             model::queries::TBaseXiVlq* ABaseXi)
    : TNetBaseClientServeurVLQ(AControleBaseClass, std::move(AListe), ARangBase) {
  SetGestionnaireEvenementsExterne(AGestionnaireEvenements);
  SetPersonnalisation(APersonnalisation);
  AttacherBaseXi(ABaseXi);
}

}  // namespace basefiles
