#include "formats/shared/NetTableQdr_Civilite.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;

// ---- built-in civilities ----

void TGestionnaireArticlesInitiauxCivilite::GererArticlesPreExistants(bool AChercherSeulement) {
  using O = ms::TypeOrigineCreationCivilite;
  struct Ligne {
    const char16_t* nom;
    O origine;
    bool renommerSiZKTAvant16;
  };
  static const Ligne lignes[] = {{u"M.", O::OCC_Pre_Monsieur, false},
                                 {u"Mlle", O::OCC_Pre_Mademoiselle, false},
                                 {u"Mme", O::OCC_Pre_Madame, false},
                                 {u"M. et Mme", O::OCC_Pre_MonsieurMadame, true}};
  auto* table = Table<TXiCivilite>();
  if (!table) return;
  const auto service = Service<mc::IServiceCivilite>();
  for (const auto& l : lignes) {
    Cardinal m = table->NumeroArticleDOrigineCreationSaufUtilisateur(l.origine);
    if (m == 0) {
      m = table->NumeroArticleDeNom(l.nom);
      if (!AChercherSeulement && service) {
        if (m != 0) {
          ModifierParService(service, [&](auto& s) {
            return s.ModifierOrigineCreation(m, static_cast<mc::TypeOrigineCreationCivilite>(l.origine));
          });
        } else {
          TypeCivilite masque;
          table->InitialiserArticle(masque);
          masque.OrigineCreation = l.origine;
          masque.Nom = l.nom;
          m = CreerParService(service, [&](auto& s, Cardinal& c) {
            return s.CreerSurModele(CommeArticleContrat<mc::TypeCivilite>(masque), c);
          });
        }
      }
    } else if (l.renommerSiZKTAvant16 && ZKTAvant16() && !AChercherSeulement) {
      AppelProtege([&]() -> Cardinal {
        const TypeCivilite* lu = table->Lire(m);
        if (!lu) return 0;
        TypeCivilite article = *lu;
        article.Nom = l.nom;
        table->ModifierCS(m, article);
        return m;
      });
    }
    ApresArticlePreExistant(AChercherSeulement, m);
    table->AjouterPreExistants(m);
  }
}

// ---- layouts and registration ----

objectdb::TNetXi* InstancierCivilite(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiCivilite, TNetCivilite>(
      ANetBase, u"CIVILITE",
      {RegleLue<TNetCiviliteVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
       RegleLue<TNetCiviliteVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>),
       RegleLue<TNetCiviliteZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15>),
       RegleLue<TNetCiviliteZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>)});
  const bool zktAvant16 = ANetBase.GetProduitLu() == P::Tzq_ZKT && VersionAvantSurDe<4, 16>(ANetBase.GetVersion());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxCivilite>(ANetBase.GetBaseXi(), zktAvant16));
  return r;
}

QUORVEL_INSTANCIER(Profession, u"PROFESSION",
                   RegleLue<TNetProfessionVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetProfessionZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15>),
                   RegleLue<TNetProfessionZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>))

QUORVEL_INSTANCIER(Situation, u"SITUATION",
                   RegleLue<TNetSituationZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                   RegleLue<TNetSituationZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>),
                   RegleLue<TNetSituationVLQAvant10_0_0>(P::Tzq_VELMARE, &VersionAvantDe<10, 0, 0>),
                   RegleLue<TNetSituationVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetSituationVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>))

QUORVEL_INSTANCIER(RelationProfessionSituation, u"RELATIONPROFESSIONSITUATION",
                   RegleLue<TNetRelationProfessionSituationVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetRelationProfessionSituationZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15>))

QUORVEL_INSTANCIER(LienParente, u"LIENPARENTE",
                   RegleLue<TNetLienParenteZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                   RegleLue<TNetLienParenteVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

}  // namespace formats::shared
