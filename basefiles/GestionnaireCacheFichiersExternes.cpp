#include "basefiles/GestionnaireCacheFichiersExternes.h"

#include "core/Resultat.h"

namespace basefiles {

TGestionnaireCacheFichiersExternes::TGestionnaireCacheFichiersExternes(objectdb::TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

bool TGestionnaireCacheFichiersExternes::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionnaireCacheFichiersExternes>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TGestionnaireCacheFichiersExternes::Demarrer(const String& ANomBase) { FAppels.push_back(u"Demarrer " + ANomBase); }

void TGestionnaireCacheFichiersExternes::OnChangeFichiersExternes(objectdb::TPublisher&,
                                                                  const objectdb::TypeCheminEvenement& AChemin, void*) {
  String appel = u"OnChangeFichiersExternes";
  for (const String& c : AChemin) appel += u" " + c;
  FAppels.push_back(appel);
}

void TGestionnaireCacheFichiersExternes::NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID&,
                                                                 Integer ACompteRendu, core::TStream*) {
  FAppels.push_back(core::FormaterMessage(u"NotificationArriveeFlux %d %d",
                                          {core::Int64{AIdentFichierExterne}, core::Int64{ACompteRendu}}));
}

void TGestionnaireCacheFichiersExternes::RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne,
                                                                                       Integer APriorite) {
  FAppels.push_back(core::FormaterMessage(u"RendrePrioritaireTelechargementFichierExterne %d %d",
                                          {core::Int64{ANumeroFichierExterne}, core::Int64{APriorite}}));
}

bool TGestionnaireCacheFichiersExternes::JournalActif() {
  FAppels.push_back(u"JournalActif");
  return false;
}

void TGestionnaireCacheFichiersExternes::AfficherJournal() { FAppels.push_back(u"AfficherJournal"); }

}  // namespace basefiles
