#pragma once
// The guidance, exam and internship reference lists: AVISORIENTATION,
// DOMAINEPROFESSIONNEL, EXAMENSCOLAIRE, FONCTIONENTREPRISE and SUJETDESTAGE
// (ORIENTATION is with the options). None refers to another table.
//
// - AVISORIENTATION travels field by field; it is a table of the
//   timetabling product and of this product only (another writer's base
//   registers nothing). The others are raw layouts copied field for field,
//   the short strings as they are.
// - The older layouts of this product are read only, their ANSI texts
//   converted and cut to the row's capacities; an old exam series takes the
//   origin of the first built-in series whose abbreviation and long label
//   it has, both trimmed, case ignored.
// - Built-in rows: the six example opinions (added when missing, only when
//   the load may create rows), and the twenty exam series at every load:
//   found by origin, else by their texts (which then take the origin),
//   else made unless only searching; every number, 0 included, is recorded
//   as built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(AvisOrientation, DomaineProfessionnel, ExamenScolaire, FonctionEntreprise, SujetDeStage)

// The origin of an old exam series: that of the first built-in series whose
// abbreviation and long label are the given ones, all four trimmed, case
// ignored; 0 (a user's series) when none.
core::Byte OrigineCreationExamenScolaireAncien(const String& AAbreviation, const String& ALibelleLong);

namespace orientation {
QUORVEL_CHAMPS_NET(Ident, Libelle, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption, Nom)
// The long label, then the series' origin from it and the abbreviation.
void OrigineDesLibelles(const TNetXiQdr&, TypeExamenScolaire& X);
using TLibelleLongEtSonOrigine = TEnDernier<TPuis<TCopie, &OrigineDesLibelles>>;
}  // namespace orientation

// ---- layouts, each old one after the next ----

struct TypeNetAvisOrientation
    : TDispositionNetParChamps<8, orientation::Ident<Cardinal>, orientation::Libelle<String>> {};

struct TypeNetDomaineProfessionnel
    : TDispositionNet<96, orientation::Ident<Cardinal>, orientation::Libelle<model::shared::TypeChaineCourte45>> {};
struct TypeNetDomaineProfessionnelVLQAvant11_0_0
    : TAvant<TypeNetDomaineProfessionnel, 52, TRetype<orientation::Libelle<TypeChaineAnsiAncienne<48>>>> {};

struct TypeNetExamenScolaire
    : TDispositionNet<
          413, orientation::Ident<Cardinal>, orientation::OrigineCreation<core::Byte>,
          orientation::Abreviation<TChaineCourteStockee<20>>, orientation::LibelleCourt<TChaineCourteStockee<50>>,
          orientation::LibelleLong<TChaineCourteStockee<80>>, orientation::LibelleOption<TChaineCourteStockee<50>>> {};
// No origin: the abbreviation and the long label give it.
struct TypeNetExamenScolaireVLQAvant12_0_0
    : TAvant<TypeNetExamenScolaire, 412, TRetire<orientation::OrigineCreation<>>,
             TRetype<orientation::Abreviation<core::TypeChaineCourte20>>,
             TRetype<orientation::LibelleCourt<core::TypeChaineCourte50>>,
             TRetype<orientation::LibelleLong<core::TypeChaineCourte80, orientation::TLibelleLongEtSonOrigine>>,
             TRetype<orientation::LibelleOption<core::TypeChaineCourte50>>> {};
struct TypeNetExamenScolaireVLQAvant11_0_0
    : TAvant<TypeNetExamenScolaireVLQAvant12_0_0, 208, TRetype<orientation::Abreviation<TypeChaineAnsiAncienne<21>>>,
             TRetype<orientation::LibelleCourt<TypeChaineAnsiAncienne<51>>>,
             TRetype<orientation::LibelleLong<TypeChaineAnsiAncienne<81>>>,
             TRetype<orientation::LibelleOption<TypeChaineAnsiAncienne<51>>>> {};

struct TypeNetFonctionEntreprise
    : TDispositionNet<66, orientation::Ident<Cardinal>, orientation::Nom<model::shared::TypeChaineCourte30>> {};

struct TypeNetSujetDeStage
    : TDispositionNet<516, orientation::Ident<Cardinal>, orientation::Libelle<model::shared::TypeChaineCourte255>> {};
struct TypeNetSujetDeStageVLQAvant11_0_0
    : TAvant<TypeNetSujetDeStage, 260, TRetype<orientation::Libelle<TypeChaineAnsiAncienne<256>>>> {};

QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetAvisOrientation, TypeAvisOrientation, TypeNetAvisOrientation)
QUORVEL_NET_QDR_CLASSES(DomaineProfessionnel, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(ExamenScolaire, VLQAvant12_0_0, VLQAvant11_0_0)
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetFonctionEntreprise, TypeFonctionEntreprise, TypeNetFonctionEntreprise)
QUORVEL_NET_QDR_CLASSES(SujetDeStage, VLQAvant11_0_0)

// ---- built-in rows ----

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxAvisOrientation,
                                       TGestionnaireArticlesInitiauxMarvix, Exemples)
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)

// Each table registered by its older layouts' rules.
QUORVEL_INSTANCIATEURS(AvisOrientation, DomaineProfessionnel, ExamenScolaire, FonctionEntreprise, SujetDeStage)

}  // namespace formats::shared
