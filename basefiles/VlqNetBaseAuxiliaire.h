#pragma once
// TVlqNetBaseAuxiliaire: a product base opened beside the school base for a
// while (the teacher base an import reads): its files are only ever opened
// for reading, and it never enters the user's recent bases. Otherwise the
// client-server base, with the same ownership.
#include "basefiles/NetBaseClientServeurVLQ.h"

namespace basefiles {

class TVlqNetBaseAuxiliaire : public TNetBaseClientServeurVLQ {
 public:
  // APersonnalisation (not owned) outlives the base; ABaseXi is attached.
  TVlqNetBaseAuxiliaire(Cardinal ARangBase, objectdb::TNetControleBaseClass AControleBaseClass,
                        TRef<objectdb::IListeNetFormatterClass> AListe,
                        core::TMulticastEventsManager* AGestionnaireEvenements,
                        objectdb::IPersonnalisationNetBase* APersonnalisation, model::queries::TBaseXiVlq* ABaseXi);

  // The open modes a load from the files tries: reading only.
  objectdb::TModeOuvertureFichierDynArray ModesOuvertureFichiers() { return GetStrategiesOuvertureParDefaut(); }

 protected:
  objectdb::TModeOuvertureFichierDynArray GetStrategiesOuvertureParDefaut() override {
    return {objectdb::TypeModeOuvertureFichier::GOF_LectureSeule};
  }
  void MemoriserBaseRecente() override {}
};

}  // namespace basefiles
