#include "basefiles/VlqNetBaseServeurHttp.h"

#include "basefiles/CorrectionsApresChargement.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "objectdb/BaseXi.h"
#include "platform/ContexteProcessus.h"

namespace basefiles {

TSynchronisationFichiersPublies& SynchronisationFichiersPublies() {
  static platform::EtatProcessus<TSynchronisationFichiersPublies> s("basefiles.SynchronisationFichiersPublies");
  return *s;
}

TVlqNetBaseServeurHttp::TVlqNetBaseServeurHttp(Cardinal ARangBase, objectdb::TNetControleBaseClass AControleBaseClass,
                                               TRef<objectdb::IListeNetFormatterClass> AListe,
                                               core::TMulticastEventsManager* AGestionnaireEvenements,
                                               objectdb::IPersonnalisationNetBase* APersonnalisation,
                                               model::queries::TBaseXiVlq* ABaseXi)
    : TNetBaseClientServeurVLQ(AControleBaseClass, std::move(AListe), ARangBase),
      FCache(core::Creer<TGestionnaireCacheFichiersExternes>(ABaseXi)) {
  SetGestionnaireEvenementsExterne(AGestionnaireEvenements);
  SetPersonnalisation(APersonnalisation);
  AttacherBaseXi(ABaseXi);
}

// The in-memory base outlives this base: the cache leaves its publisher.
TVlqNetBaseServeurHttp::~TVlqNetBaseServeurHttp() {
  // Destroyed loaded: what follows its table must not outlive it.
  if (FSynchronise) StopperSynchronisation();
  AbonnerCache(false);
}

void TVlqNetBaseServeurHttp::StopperSynchronisation() {
  FSynchronise = false;
  if (const auto& stopper = SynchronisationFichiersPublies().Stopper) stopper();
}

void TVlqNetBaseServeurHttp::AbonnerCache(bool AAbonner) {
  auto* xi = dynamic_cast<model::queries::TBaseXiVlq*>(FCache->BaseXi());
  model::shared::TXiFichierExterne* table = xi ? xi->XiFichierExterne() : nullptr;
  if (!table) return;
  const auto rappel = objectdb::CallbackDe<&TGestionnaireCacheFichiersExternes::OnChangeFichiersExternes>(FCache.get());
  if (AAbonner)
    xi->Publisher().AbonnerXiCS(table, objectdb::TypeOperation::cNotifGenerique, 0, rappel);
  else
    xi->Publisher().DesabonnerXiCS(table, objectdb::TypeOperation::cNotifGenerique, 0, rappel);
}

bool TVlqNetBaseServeurHttp::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionnaireCacheFichiersExternes>(this, AIID, AObjet) ||
         TNetBaseClientServeurVLQ::GetInterfacePropre(AIID, AObjet);
}

TRef<core::IErreur> TVlqNetBaseServeurHttp::FaireApresChargementBase() {
  TRef<core::IErreur> r = TNetBaseClientServeurVLQ::FaireApresChargementBase();
  ExecuterCorrectionsApresChargement(*this);
  FCache->Demarrer(NomBase());
  AbonnerCache(true);
  model::queries::TBaseXiVlq* xi = BaseXiVlq();
  if (const auto& demarrer = SynchronisationFichiersPublies().Demarrer) {
    demarrer(*this, xi ? xi->XiFichierExterne() : nullptr);
    FSynchronise = true;
  }
  return r;
}

void TVlqNetBaseServeurHttp::FermerBase() {
  StopperSynchronisation();
  TNetBaseClientServeurVLQ::FermerBase();
}

void TVlqNetBaseServeurHttp::NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID& AGuidSession,
                                                     Integer ACompteRendu, core::TStream* AStream) {
  FCache->NotificationArriveeFlux(AIdentFichierExterne, AGuidSession, ACompteRendu, AStream);
}

void TVlqNetBaseServeurHttp::RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne,
                                                                           Integer APriorite) {
  FCache->RendrePrioritaireTelechargementFichierExterne(ANumeroFichierExterne, APriorite);
}

bool TVlqNetBaseServeurHttp::JournalActif() { return FCache->JournalActif(); }

void TVlqNetBaseServeurHttp::AfficherJournal() { FCache->AfficherJournal(); }

}  // namespace basefiles
