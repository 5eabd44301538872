#include "formats/shared/NetXiQdr.h"

#include <algorithm>
#include <vector>

#include "formats/shared/NetFormattersMultiFichier.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

using core::FormaterMessage;
using core::IErreur;
using core::IFormatter;
using core::NouvelleErreur;
using core::TypeVersion;
using P = TypeProduitQuorvel;

TypeInfosArticle InfosArticleQdr(TypeProduitQuorvel AProduit, core::TypeVersion v, const core::TypeVersion& ACreation) {
  // A table born at or after a threshold is stored the new way even in an
  // older base.
  if (v.InferieurA(ACreation, 4)) v = ACreation;
  // By product, the versions from which the records carry markers, travel
  // field by field and leave no hole.
  static const struct {
    P Produit;
    TypeVersion Marqueurs, Contigus, SansTrou;
  } seuils[] = {{P::Tzq_ZKT, TypeVersion(16), TypeVersion(15), TypeVersion(16)},
                {P::Tzq_VELMARE, TypeVersion(11), TypeVersion(11), TypeVersion(12)},
                {P::Tzq_Zq, TypeVersion(8, 0, 2), TypeVersion(8), TypeVersion(8)}};
  TypeInfosArticle r;  // the defaults: markers, field by field, no holes
  for (const auto& s : seuils)
    if (s.Produit == AProduit) {
      r.GestionCanaryArticle = !v.InferieurA(s.Marqueurs, 3);
      r.ChampsContigus = !v.InferieurA(s.Contigus, 3);
      r.PeutEtreUnTrou = v.InferieurA(s.SansTrou, 3);
    }
  return r;
}

// ---- TNetXiCommunProduits ----

TNetXiCommunProduits::TNetXiCommunProduits(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                           const String& ANomTable, Cardinal ANoVersion, Cardinal ANoSousVersion,
                                           Cardinal ANoRelease, Cardinal ANoSousRelease)
    : objectdb::TNetXiMonoFichier(ANetBase, ABaseXi, AXi, ANomTable, ANoVersion, ANoSousVersion, ANoRelease,
                                  ANoSousRelease),
      FNetBaseObjet(dynamic_cast<objectdb::TNetBase*>(ANetBase)) {}

TypeProduitQuorvel TNetXiCommunProduits::ProduitLu() const {
  return FNetBaseObjet ? FNetBaseObjet->GetProduitLu() : P::Tzq_NONASSIGNE;
}

core::TypeVersion TNetXiCommunProduits::VersionBase() const {
  return FInfosNetBase ? FInfosNetBase->GetVersion() : core::TypeVersion();
}

core::TDictionnaireConvertisseurs* TNetXiCommunProduits::Convertisseurs() const {
  return FNetBaseObjet ? FNetBaseObjet->GetConvertisseurs() : nullptr;
}

TypeInfosArticle TNetXiCommunProduits::GetInfosArticle() const {
  return InfosArticleQdr(ProduitLu(), VersionBase(), FVersionCreation);
}

// ---- TNetXiQdr ----

void TNetXiQdr::LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  if (!FSerialisateur)
    throw objectdb::EExceptionLectureFichier(
        FormaterMessage(u"%s : ce format d'article n'a pas de forme brute (champs non contigus)", {FNomDonnee}));
  if (auto ancien = core::Interroger<INetFormatterNombreArticles>(static_cast<core::IInterface*>(AFormatter))) {
    const Integer n = ancien->NombreArticlesDeDonnee(FNomDonnee);
    FNbArticles = n < 0 ? 0 : n;
    return;
  }
  if (dynamic_cast<TNetXiMultiFichierAvecEnteteEtCompteurFormatter*>(AFormatter)) {
    LireEnteteAncienneVersion(AFormatter, true, 0);
    return;
  }
  if (auto* multi = dynamic_cast<TNetXiMultiFichierFormatter*>(AFormatter)) {
    LireEnteteAncienneVersion(AFormatter, false, multi->DebutDonnees());
    return;
  }
  objectdb::TNetXiMonoFichier::LireEntete(AFormatter, AErreur);
}

void TNetXiQdr::LireEnteteAncienneVersion(IFormatter* AFormatter, bool AAvecCompteur, Integer ADebutDonnees) {
  core::TStream* flux = AFormatter->GetStream();
  if (AAvecCompteur) {
    Cardinal compteur = 0;
    if (flux->Read(&compteur, 4) != 4)
      throw objectdb::EExceptionLectureStream(
          FormaterMessage(u"Erreur lecture entête de la donnée %s", {FNomDonnee}));
    if (FXi) FXi->SetCompteurIdent(compteur);
  } else {
    // The slots begin after the file's header, which a file with one has.
    flux->SetPosition(ADebutDonnees);
  }
  // The first slot holds no article.
  const Integer taille = TailleArticleStocke();
  const core::Int64 reste = flux->GetSize() - flux->Position();
  if (taille <= 0 || reste < taille) {
    FNbArticles = 0;
    flux->SetPosition(flux->GetSize());
    return;
  }
  flux->Seek(taille, core::TOrigineFlux::soFromCurrent);
  FNbArticles = static_cast<Integer>((reste - taille) / taille);
}

void TNetXiQdr::EcrireContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  const Integer marqueur = FInfosArticle.GestionCanaryArticle ? Integer{sizeof(Cardinal)} : 0;
  PrevoirSection(AFormatter, FNbArticles, marqueur + TailleNetArticle());
  TNetXiCommunProduits::EcrireContenu(AFormatter, AErreur);
}

void PrevoirSection(IFormatter* AFormatter, Integer ANombre, Integer ATaille) {
  if (!AFormatter || ANombre <= 0 || ATaille <= 0) return;
  auto* flux = dynamic_cast<core::TMemoryStream*>(AFormatter->FluxBrutUtf8());
  if (!flux || flux->Position() != flux->GetSize()) return;
  std::vector<uint8_t>& octets = flux->Donnees();
  const size_t besoin = octets.size() + static_cast<size_t>(ANombre) * static_cast<size_t>(ATaille);
  if (besoin > octets.capacity()) octets.reserve(std::max(besoin, octets.capacity() + octets.capacity() / 2));
}

TRef<IErreur> TNetXiQdr::ErreurEcritureFormatAncien() const {
  // No image is made: the record is written as not written.
  return TRef<IErreur>(core::CreerRef<objectdb::TErreurAbandonEcritureArticle>(
                           FormaterMessage(u"%s : le format %s ne s'écrit pas", {FNomDonnee, ClassName()}))
                           .Get());
}

// ---- registration ----

objectdb::TNetXi* EnregistrerNetXi(objectdb::TNetBase& ANetBase, TypeClasseNetXi AClasse,
                                   std::type_index AClasseTableXi, const String& ANomNetXi, const String& ASuffixe,
                                   const core::TypeVersion& ACreation) {
  if (!AClasse) return nullptr;
  TBaseXi* baseXi = ANetBase.GetBaseXi();
  TXiClientServeur_* xi = baseXi ? baseXi->GetTable(AClasseTableXi) : nullptr;
  if (!xi) return nullptr;
  PNetXi netXi = AClasse->Creer(static_cast<objectdb::INetBaseDonnees*>(&ANetBase), baseXi, xi, ANomNetXi, ACreation);
  objectdb::TNetXi* r = netXi.get();
  ANetBase.RangerNetDonnee(ASuffixe, std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(netXi.release()));
  return r;
}

// ---- references ----

Cardinal ReferenceManquante(bool ALue, const TXiClientServeur_* ATable, Cardinal AValeur,
                            const TXiClientServeur_* AXiAppelant, TRef<IErreur>& AErreur, bool AAvecDefaut,
                            Cardinal ADefaut) {
  if (AAvecDefaut) return ADefaut;
  // Read without a caller: the table was an old one, dropped since.
  const String appelant = AXiAppelant ? AXiAppelant->ClassName() : String(ALue ? u"Table obsolète et supprimée" : u"?");
  const String table = ATable ? ATable->ClassName() : String(u"?");
  const String fille = FormaterMessage(ALue ? u"%s - IDENT = %d" : u"%s - Numero = %d",
                                       {u"Article inexistant " + table, static_cast<core::Int64>(AValeur)});
  core::AjouterAErreur(NouvelleErreur(fille), AErreur,
                       (ALue ? u"Erreur conversion déserialisation " : u"Erreur conversion sérialisation ") + appelant);
  return 0;
}

}  // namespace formats::shared
