#pragma once
// The publication tree's initial-row manager: declares every node of the
// default tree through the publication service, keeping what an
// administrator edited; then, unless the load only searches, deletes every
// row it did not declare (children before their parents, as the table
// refuses a parent); then re-publishes the heading of a published tab whose
// heading is not published (the general options aside), so that no
// published tab is out of reach.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/schoollife/DeclarationPublication.h"

namespace formats::product {

class TNetBaseVlq;

// The publication table's writes through the service of a base's proxy
// list; the "modified by an administrator" flags are left false.
class TEcrivainPublicationParService : public model::schoollife::IEcrivainPublication {
 public:
  TEcrivainPublicationParService(const objectdb::TListeProxiesServicesInvocables* AProxies,
                                 model::schoollife::TXiPublicationSurInternet& ATable)
      : FProxies(AProxies), FTable(ATable) {}
  bool Creer(core::Cardinal AIdentPere, const core::String& ANom, core::Cardinal AIndice,
             model::schoollife::TypeHttpVariable AType, const core::String& AValeur, core::Cardinal ARang,
             bool APublie) override;
  bool ModifierValeur(core::Cardinal AIdent, const core::String& AValeur) override;
  bool ModifierRang(core::Cardinal AIdent, core::Cardinal ARang) override;
  bool ModifierPublie(core::Cardinal AIdent, bool APublie) override;
  bool Supprimer(core::Cardinal AIdent) override;

 private:
  template <class F>
  bool SurNoeud(core::Cardinal AIdent, F&& AAppel);
  const objectdb::TListeProxiesServicesInvocables* FProxies;
  model::schoollife::TXiPublicationSurInternet& FTable;
};

// The manager's step of built-in rows.
void DeclarerArbrePublication(const formats::shared::TGestionnaireArticlesInitiauxMarvix& AGestionnaire,
                              bool AChercherSeulement);

// Runs the publication tree's manager alone on a base whose services are
// now in place (a base read before its services were).
void GererArbrePublication(TNetBaseVlq& ABase);

}  // namespace formats::product
