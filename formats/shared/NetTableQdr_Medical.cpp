#include "formats/shared/NetTableQdr_Medical.h"

#include "formats/shared/NetTableQdr_Texte.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;

// ---- older layouts ----

namespace {
using OI = ms::TypeOrigineCreationInfoMedicale;
using GI = ms::TypeGenreInfoMedicale;
const TLibelleAncien<OI, GI> kLibellesInfosAnciens[] = {
    {GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_Tetanos, u"T\u00E9tanos"},
    {GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_BCG, u"BCG"},
    {GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_HepatiteB, u"H\u00E9patite B"},
    {GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_ROR, u"ROR"},
    {GI::IFM_Vaccination, OI::OCIFM_Pre_Vaccin_DTPolio, u"DTPolio"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Arachide, u"Arachide"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Oeuf, u"Oeuf"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Lait, u"Lait"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Soja, u"Soja"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Poisson, u"Poisson"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Gluten, u"Gluten"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_FruitsCoques, u"Fruits \u00E0 coques"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Crustaces, u"Crustac\u00E9s"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Acariens, u"Acariens"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Graminees, u"Gramin\u00E9es"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Pollens, u"Pollens"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Aspirine, u"Aspirine"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Chlore, u"Chlore"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Peniciline, u"P\u00E9nicilline"},
    {GI::IFM_Allergie, OI::OCIFM_Pre_Allergene_Cortisone, u"Cortisone"},
    {GI::IFM_Restriction, OI::OCIFM_Pre_Restriction_Casher, u"Casher"},
    {GI::IFM_Restriction, OI::OCIFM_Pre_Restriction_Halal, u"Hal\u00E2l"},
    {GI::IFM_Restriction, OI::OCIFM_Pre_Restriction_Vegetarien, u"V\u00E9g\u00E9tarien"},
};

}  // namespace

ms::TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDuLibelle(const String& ALibelle,
                                                                         ms::TypeGenreInfoMedicale ATypeInfo) {
  return OrigineDuLibelleAncienDeGenre(ALibelle, ATypeInfo, kLibellesInfosAnciens);
}

void medical::OrigineDuLibelle(const TNetXiQdr&, TypeInfoMedicale& X) {
  X.OrigineCreation = OrigineCreationInfoMedicaleDuLibelle(X.Libelle, X.TypeInfo);
}

String medical::CommentaireAncien(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>&) {
  return TNetTexteVlqAvant1200::StrTexteDIdent(ANet.BaseXi(), AIdent, ANet.Xi());
}

// ---- built-in rows ----

void TGestionnaireArticlesInitiauxInfoMedicale::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiInfoMedicale>();
  if (!table) return;
  const auto service = Service<mc::IServiceInfoMedicale>();
  for (int o = 1; o <= ms::kNombreInfosMedicalesPreExistantes; ++o) {
    const auto origine = static_cast<OI>(o);
    Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    if (n == 0 && !AChercherSeulement) {
      const ms::TypeInfoMedicalePreExistante item = ms::InfoMedicalePreExistante(origine);
      if (const Cardinal m = table->NumeroArticleDeTypeEtLibelle(item.TypeInfo, item.Libelle)) {
        if (ModifierParService(service, [&](auto& s) {
              return s.ModifierOrigineCreation(m, static_cast<mc::TypeOrigineCreationInfoMedicale>(origine));
            }))
          n = m;
      } else {
        TypeInfoMedicale info;
        table->InitialiserArticle(info);
        info.OrigineCreation = origine;
        info.TypeInfo = item.TypeInfo;
        info.Libelle = item.Libelle;
        info.Alimentaire = item.Alimentaire;
        n = CreerParService(service, [&](auto& s, Cardinal& c) {
          return s.CreerSurModele(CommeArticleContrat<mc::TypeInfoMedicale>(info), c);
        });
      }
    }
    table->AjouterPreExistants(n);
  }
}

// ---- layouts and registration ----

QUORVEL_INSTANCIER(ActeMedical, u"ACTEMEDICAL",
                   RegleLue<TNetActeMedicalVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

QUORVEL_INSTANCIER(DossierMedical, u"DOSSIERMEDICAL",
                   RegleLue<TNetDossierMedicalVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetDossierMedicalVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>))

QUORVEL_INSTANCIER_AVEC(InfoMedicale, u"INFOMEDICALE", TGestionnaireArticlesInitiauxInfoMedicale,
                        RegleLue<TNetInfoMedicaleVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                        RegleLue<TNetInfoMedicaleVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>))

QUORVEL_INSTANCIER(RelationDossierInfoMedical, u"RELATIONDOSSIERINFOMEDICAL",
                   RegleLue<TNetRelationDossierInfoMedicalVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

}  // namespace formats::shared
