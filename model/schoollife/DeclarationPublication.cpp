#include "model/schoollife/DeclarationPublication.h"

#include "webserver/HttpChaine.h"

namespace model::schoollife {

bool DeclarerVariablePublication(TXiPublicationSurInternet& ATable, IEcrivainPublication& AEcrivain,
                                 Cardinal AIdentPere, const String& ANom, Cardinal AIndice, bool APublie,
                                 TypeHttpVariable AType, const String& AValeur, Cardinal ARang) {
  const TypeChaineCourte30 nom(ANom);
  const Cardinal numero = ATable.GetNumero(AIdentPere, nom, AIndice);
  const TypePublicationSurInternet* noeud = numero ? ATable.Lire(numero) : nullptr;
  if (noeud && noeud->TypeVariable != AType) {
    AEcrivain.Supprimer(noeud->Ident);
    noeud = nullptr;
  }
  if (noeud) {
    // Copied first: each write may move the table's rows.
    const TypePublicationSurInternet n = *noeud;
    if (!n.ValeurModifie) AEcrivain.ModifierValeur(n.Ident, AValeur);
    if (!n.RangModifie) AEcrivain.ModifierRang(n.Ident, ARang);
    if (!n.PublieModifie) AEcrivain.ModifierPublie(n.Ident, APublie);
    return true;
  }
  return AEcrivain.Creer(AIdentPere, nom.VersChaine(), AIndice, AType, AValeur, ARang, APublie);
}

bool DeclarerBooleenPublication(TXiPublicationSurInternet& ATable, IEcrivainPublication& AEcrivain,
                                Cardinal AIdentPere, const String& ANom, Cardinal AIndice, bool APublie,
                                bool AValeur) {
  return DeclarerVariablePublication(ATable, AEcrivain, AIdentPere, ANom, AIndice, APublie,
                                     TypeHttpVariable::TypeHttpBoolean, webserver::_THttpChaine::BooleanToString(AValeur),
                                     0);
}

}  // namespace model::schoollife
