#pragma once
// Options common to the maker's products: process-wide, read without lock
// on the main thread, loaded from "Options CommunProduits.xml" at start-up.
// The test addresses are settings an operator gives; they are empty by
// default.
#include "core/Types.h"

namespace core {
class TDescriptionType;
}

namespace app {

struct TypeOptionsCommunProduitsDemandeExportSts {
  bool urltestactive = false;
  core::String urltest;
};
struct TypeOptionsCommunProduitsMajAuto {
  bool actif = true;
  bool testserveurmaj = false;
  bool urltestactive = false;
  core::String urltest;
  core::Cardinal timersleep = 0;
};
struct TypeOptionsCommunProduitsInfosDyn {
  bool urltestactive = false;
  core::String urltest;
};
struct TypeOptionsCommunProduitsSMS {
  bool Envoyer = true;
  bool TracerEnvoi = false;
  bool TracerReponse = false;
  bool UtiliserAncienneVersion = false;
  bool ModeTest = false;
  core::String URLServeurSMSTest;
  core::Integer VersionGestionnaireSMS = 30;
};

struct TypeOptionsCommunProduits {
  bool debug = false;
  bool autoriser_mdpSPR_vide = false;
  bool tracetachecompactage = false;
  bool autoriser_motdepasseadminvide = false;
  TypeOptionsCommunProduitsDemandeExportSts demandeexportsts;
  TypeOptionsCommunProduitsMajAuto majautoserviceweb;
  TypeOptionsCommunProduitsInfosDyn infosdynserviceweb;
  TypeOptionsCommunProduitsSMS SMS;
  bool VerifRegistreMenuQuorvel = true;
};

TypeOptionsCommunProduits& OptionsCommunProduits();
const TypeOptionsCommunProduits& OptionsCommunProduitsParDefaut();
void ReinitialiserOptionsCommunProduits();
const core::TDescriptionType& DescriptionDeOptions(TypeOptionsCommunProduits*);

}  // namespace app
