#include "formats/shared/NetTableQdr_Competence.h"

#include <stdexcept>

#include "core/Chaines.h"
#include "formats/shared/ImportCompetences.h"
#include "platform/Texte.h"

namespace formats::shared {

namespace ms = model::shared;
using O = TypeOrigineCreationPilier;
using P = TypeProduitQuorvel;

// ---- converters ----

void TConvertisseurPilier::AjouterTranslation(Cardinal AAncienneIdentPilier, Cardinal ANouvelleIdentPilier,
                                              Cardinal AIdentPalier) {
  if (!FDict.emplace(AAncienneIdentPilier, TNouvelleClePilPal{ANouvelleIdentPilier, AIdentPalier}).second)
    throw core::EDoublonsNonAutorises();
}

TNouvelleClePilPal TConvertisseurPilier::Translater(Cardinal AAncienneValeurPilier) const {
  const auto it = FDict.find(AAncienneValeurPilier);
  return it == FDict.end() ? TNouvelleClePilPal{} : it->second;
}

const std::vector<std::pair<const char16_t*, const char16_t*>>& TConvertisseurLibelleCompetence::Libelles() {
  // The keys are exact: typographic and plain apostrophes, ellipses and
  // double spaces as the old bases hold them.
  static const std::vector<std::pair<const char16_t*, const char16_t*>> libelles = {
      {u"Établir un contact social", u"L1"},
      {u"Dialoguer sur des sujets familiers", u"L2"},
      {u"Demander et donner des informations", u"L3"},
      {u"Réagir à des propositions", u"L4"},
      {u"Comprendre un message oral pour réaliser une tâche", u"L5"},
      {u"Comprendre les points essentiels d’un message oral (conversation)", u"L6"},
      {u"Comprendre les points essentiels d’un message oral (information)", u"L7"},
      {u"Comprendre les points essentiels d’un message oral (récit)", u"L8"},
      {u"Comprendre les points essentiels d’un message oral (exposé)", u"L9"},
      {u"Reproduire un modèle oral ; décrire, raconter, expliquer", u"L10"},
      {u"Présenter un projet et lire à haute voix", u"L11"},
      {u"Comprendre le sens général de documents écrits et savoir repérer des informations dans un texte", u"L12"},
      {u"Copier", u"L13"},
      {u"Écrire sous la dictée", u"L14"},
      {u"Renseigner un questionnaire", u"L15"},
      {u"Écrire un message simple", u"L16"},
      {u"Rendre compte de faits", u"L17"},
      {u"Écrire un court récit", u"L18"},
      {u"Écrire une description", u"L19"},
      {u"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification", u"23"},
      {u"Je sais accéder aux logiciels et aux documents disponibles à partir de mon espace de travail", u"24"},
      {u"Je sais organiser mes espaces de stockage", u"25"},
      {u"Je sais lire les propriétés d'un fichier : nom, format, taille, dates de création et de dernière modification", u"26"},
      {u"Je sais paramétrer l’impression (prévisualisation, quantité, partie de documents…)", u"27"},
      {u"Je sais faire un autre choix que celui proposé par défaut (lieu d’enregistrement, format, imprimante…)", u"28"},
      {u"Je connais les droits et devoirs indiqués dans la charte d’usage des TIC et la procédure d'alerte de mon établissement", u"29"},
      {u"Je protège ma vie privée en ne donnant sur internet des renseignements me concernant qu’avec l’accord de mon responsable légal", u"30"},
      {u"Lorsque j’utilise ou transmets des documents, je vérifie que j’en ai le droit", u"31"},
      {u"Je m'interroge  sur les résultats des traitements informatiques (calcul, représentation graphique, correcteur...)", u"32"},
      {u"J’applique des règles de prudence contre les risques de malveillance (virus, spam...)", u"33"},
      {u"Je sécurise mes données (gestion des mots de passe, fermeture de session, sauvegarde)", u"34"},
      {u"Je mets mes compétences informatiques au service d'une production collective", u"35"},
      {u"Je sais modifier la mise en forme des caractères et des paragraphes, paginer automatiquement", u"36"},
      {u"Je sais utiliser l’outil de recherche et de remplacement dans un document", u"37"},
      {u"Je sais regrouper dans un même document plusieurs éléments (texte, image, tableau, son, graphique, vidéo…)", u"38"},
      {u"Je sais créer, modifier une  feuille de calcul, insérer une formule", u"39"},
      {u"Je sais réaliser un graphique de type donné", u"40"},
      {u"Je sais utiliser un outil de simulation (ou de modélisation) en étant conscient de ses limites", u"41"},
      {u"Je sais traiter un fichier image ou son à l’aide d’un logiciel dédié notamment pour modifier ses propriétés élémentaires", u"42"},
      {u"Je sais rechercher des références de documents à l’aide du logiciel documentaire présent au CDI", u"43"},
      {u"Je sais utiliser les fonctions principales d'un logiciel de navigation sur le web (paramétrage, gestion des favoris, gestion des affichages et de l'impression)", u"44"},
      {u"Je sais utiliser les fonctions principales d'un outil de recherche sur le web (moteur de recherche, annuaire...)", u"45"},
      {u"Je sais relever des éléments me permettant de connaître l’origine de l’information (auteur, date, source…)", u"46"},
      {u"Je sais sélectionner des résultats lors d'une recherche (et donner des arguments permettant de justifier mon choix)", u"47"},
      {u"Lorsque j'envoie ou je publie des informations, je réfléchis aux lecteurs possibles en fonction de l'outil utilisé", u"48"},
      {u"Je sais ouvrir et enregistrer un fichier joint à un message ou à une publication", u"49"},
      {u"Je sais envoyer ou publier un message  avec un fichier joint", u"50"},
      {u"Je sais utiliser un carnet d’adresses ou un annuaire pour choisir un destinataire", u"51"},
      {u"Je sais choisir les services, matériels et logiciels adaptés à mes besoins", u"52"},
      {u"Je sais structurer mon environnement de travail", u"53"},
      {u"Je sais régler les principaux paramètres de fonctionnement d'un périphérique selon mes besoins", u"54"},
      {u"Je sais personnaliser un logiciel selon mes besoins", u"55"},
      {u"Je sais m’affranchir des fonctions automatiques des logiciels (saisie, mémorisation mot de passe, correction orthographique, incrémentation…)", u"56"},
      {u"Je sais utiliser une plate-forme de travail de groupe", u"57"},
      {u"Je connais la charte d'usage des TIC de mon établissement", u"58"},
      {u"Je protège ma vie privée en réfléchissant aux informations personnelles que je communique", u"59"},
      {u"J'utilise les documents ou les logiciels dans le respect des droits d’auteurs et de propriété", u"60"},
      {u"Je valide, à partir de critères définis, les résultats qu'un traitement automatique  me fournit (calcul, représentation graphique, correcteur...)", u"61"},
      {u"Je suis capable de me référer en cas de besoin à la réglementation en vigueur sur les usages numériques", u"62"},
      {u"Je sais que l’on peut connaître mes opérations et accéder à mes données lors de l’utilisation d’un environnement informatique", u"63"},
      {u"Je mets mes compétences informatiques à la disposition des autres", u"64"},
      {u"Je sais créer et modifier un document numérique composite transportable et publiable", u"65"},
      {u"Je sais insérer automatiquement des informations dans un document (notes de bas de page, sommaire…)", u"66"},
      {u"Je sais utiliser des outils permettant de travailler à plusieurs sur un même document (outil de suivi de modifications…)", u"67"},
      {u"Je sais utiliser ou créer des formules pour traiter les données", u"68"},
      {u"Je sais produire une représentation graphique à partir d’un traitement de données numériques", u"69"},
      {u"Dans le cadre de mes activités scolaires, je sais repérer des exemples de modélisation ou simulation et je sais citer au moins un paramètre qui influence le résultat", u"70"},
      {u"Je sais publier un document numérique sur un espace approprié", u"71"},
      {u"Je sais utiliser un modèle de document", u"72"},
      {u"Je sais interroger les bases documentaires à ma disposition", u"73"},
      {u"Je sais utiliser les fonctions avancées des outils de recherche sur internet", u"74"},
      {u"Je sais énoncer des critères de tri d'informations", u"75"},
      {u"Je sais constituer une bibliographie incluant des documents d’origine numérique", u"76"},
      {u"Je sais utiliser des outils de veille documentaire", u"77"},
      {u"Je sais choisir le service de communication selon mes besoins", u"78"},
      {u"Je sais organiser mes espaces d'échange (messagerie, travail de groupe…)", u"79"},
      {u"Je sais adapter le contenu des informations  transmises aux lecteurs potentiels : niveau de langage, forme, contenu, taille, copies", u"80"},
      {u"Je sais paramétrer un logiciel de messagerie pour récupérer mon courrier électronique.", u"81"},
      {u"Je sais gérer des groupes de destinataires", u"82"},
  };
  return libelles;
}

TConvertisseurLibelleCompetence::TConvertisseurLibelleCompetence() {
  for (const auto& [libelle, id] : Libelles()) FTranslDictinary.emplace(libelle, id);
}

String TConvertisseurLibelleCompetence::GetCorrespondanceLibelleIdCompetence(const String& AOldLibelle) const {
  const auto it = FTranslDictinary.find(AOldLibelle);
  if (it == FTranslDictinary.end()) throw std::runtime_error(platform::U8(u"ID INVALID " + AOldLibelle));
  return it->second;
}

bool TConvertisseurLibelleCompetence::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::IConvertisseurPostLecture>(this, AIID, AObjet) ||
         core::TTranslateurCardinal::GetInterfacePropre(AIID, AObjet);
}

TConvertisseurPilier* ConvertisseurPilierDe(const TNetXiCommunProduits& ATable) {
  core::TDictionnaireConvertisseurs* d = ATable.Convertisseurs();
  return d ? dynamic_cast<TConvertisseurPilier*>(d->Get(kNomConvertisseurPilier)) : nullptr;
}
TConvertisseurLibelleCompetence* ConvertisseurLibelleCompetenceDe(const TNetXiCommunProduits& ATable) {
  core::TDictionnaireConvertisseurs* d = ATable.Convertisseurs();
  return d ? dynamic_cast<TConvertisseurLibelleCompetence*>(d->Get(kNomConvertisseurLibelleCompetence)) : nullptr;
}

// ---- PILIERDECOMPETENCE ----

template <class Stocke, bool CreeB2I>
void TNetPilierDeCompetenceAncien<Stocke, CreeB2I>::FaireAvantLectureDonnee(TRef<core::IErreur>&) {
  ImporterPaliersDuReferentiel(this->FBaseXi);
}

template <class Stocke, bool CreeB2I>
void TNetPilierDeCompetenceAncien<Stocke, CreeB2I>::FaireApresLectureDonnee(TRef<core::IErreur>&) {
  TConvertisseurPilier* convertisseur = ConvertisseurPilierDe(*this);
  auto* piliers = dynamic_cast<TXiPilierDeCompetence*>(this->FXi);
  auto* paliers = this->FBaseXi ? this->FBaseXi->template GetTable<TXiPalier>() : nullptr;
  if (!convertisseur || !piliers) return;
  const Cardinal b2i = PilierB2I();
  if (b2i == 0) return;
  const auto identDe = [](TXiClientServeur_* ATable, Cardinal ANumero) {
    return ATable && ANumero ? ATable->NumeroEnIdent(ANumero) : 0;
  };
  const Cardinal college = paliers ? identDe(paliers, paliers->GetNumeroPalierCollege()) : 0;
  const Cardinal identLycee = paliers ? identDe(paliers, paliers->GetNumeroPalierLycee()) : 0;
  const Cardinal i = identDe(piliers, b2i);
  const core::TCardinalDynArray numeros = piliers->NumerosArticles();
  for (Cardinal n : numeros) {
    const TypePilierDeCompetence* p = piliers->Lire(n);
    if (!p) continue;
    const bool lycee = p->Code == u"B2I Lycée";
    convertisseur->AjouterTranslation(p->Ident, lycee || p->Code == u"B2I Collège" ? i : p->Ident,
                                      lycee ? identLycee : college);
  }
}

template <class Stocke, bool CreeB2I>
Cardinal TNetPilierDeCompetenceAncien<Stocke, CreeB2I>::PilierB2I() {
  if constexpr (CreeB2I) {
    const auto service = ServiceRecense<model::contracts::IServicePilierDeCompetence>(this->FBaseXi);
    if (!service) return 0;
    Cardinal n = 0;
    const TRef<core::IResultat> r =
        service->Creer(String(), String(), u"INFCOM", -99,
                       static_cast<model::contracts::TypeOrigineCreationPilier>(O::OCPIL_INFCOM), true, n);
    return r && r->GetEstUneErreur() ? 0 : n;
  } else {
    auto* piliers = dynamic_cast<TXiPilierDeCompetence*>(this->FXi);
    return piliers ? piliers->GetNumeroB2I() : 0;
  }
}

template class TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant11_0_0, true>;
template class TNetPilierDeCompetenceAncien<TypeNetPilierDeCompetenceVLQAvant12_0_0, false>;

// ---- older layouts ----

namespace competence {

void PilierAvantVlq12(const TNetXiQdr&, TypePilierDeCompetence& X) {
  X.LibelleCourt.clear();
  X.SousItemAutorise = false;
  X.OrigineCreation = ms::OrigineCreationPilierDeCode(X.Code);
  X.DepuisXML = true;
}

void PilierAvantVlq11(const TNetXiQdr& ANet, TypePilierDeCompetence& X) {
  const String code = ms::Rogner(X.Code);
  if (core::ComparerSansCasseNiAccents(code, u"B2ICollège") == 0) {
    X.Ordre = -2;
    X.Code = u"B2I Collège";
  } else if (core::ComparerSansCasseNiAccents(code, u"B2ILycée") == 0) {
    X.Ordre = -1;
    X.Code = u"B2I Lycée";
  } else if (core::ComparerSansCasseNiAccents(code, u"LVE-A2") == 0) {
    X.Ordre = 2;
  }
  PilierAvantVlq12(ANet, X);
}

void PilierEtPalierDAncienPilier(const TNetXiQdr& ANet, Cardinal AAncienPilier, TypeElementPilierDeCompetence& X,
                                 TRef<core::IErreur>& AErreur) {
  const TConvertisseurPilier* convertisseur = ConvertisseurPilierDe(ANet);
  const TNouvelleClePilPal cle = convertisseur ? convertisseur->Translater(AAncienPilier) : TNouvelleClePilPal{};
  TBaseXi* base = ANet.BaseXi();
  X.NumeroPilierDeCompetence =
      IdentEnNumeroDeserialisation(base->GetTable<TXiPilierDeCompetence>(), cle.IdentPilier, true, ANet.Xi(), AErreur);
  X.NumeroPalier = IdentEnNumeroDeserialisation(base->GetTable<TXiPalier>(), cle.IdentPalier, true, ANet.Xi(), AErreur);
}

void OrdreLibreDessous(const TNetXiQdr& ANet, Integer AOrdre, TypeElementPilierDeCompetence& X, TRef<core::IErreur>&) {
  if (auto* elements = dynamic_cast<TXiElementPilierDeCompetence*>(ANet.Xi()))
    while (elements->NumeroArticleDePilierPalierEtOrdre(X.NumeroPilierDeCompetence, X.NumeroPalier, AOrdre) != 0)
      --AOrdre;
  X.Ordre = AOrdre;
}

String TexteAncien(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>&) {
  return TNetTexteVlqAvant1200::StrTexteDIdent(ANet.BaseXi(), AIdent, ANet.Xi());
}

void IdCompetenceDuLibelle(const TNetXiQdr& ANet, TypeCompetence& X) {
  X.DepuisXML = true;
  const TConvertisseurLibelleCompetence* libelles = ConvertisseurLibelleCompetenceDe(ANet);
  if (!libelles) throw std::runtime_error(platform::U8(u"ID INVALID " + X.Libelle));
  X.IdCompetence = libelles->GetCorrespondanceLibelleIdCompetence(X.Libelle);
}

}  // namespace competence

// ---- layout selection and registration ----

QUORVEL_TABLE_SELON(Palier, u"PALIER", void)

namespace {
// The old pillar idents' converter, for bases before 12.0.0.
void EnregistrerConvertisseurPilier(objectdb::TNetXi* ANetXi) {
  auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  AjouterTranslateurUnique(ANetXi, kNomConvertisseurPilier, table && VersionAvant(table->VersionBase(), 12, 0, 0),
                           [&] { return core::Creer<TConvertisseurPilier>(table->BaseXi()); });
}
// The competences' national identifiers by label, for this product's bases
// before 11.0.0. Once only all the same: a stored base declared again keeps
// its dictionary, and a second entry of that name would stop the
// declaration.
void EnregistrerConvertisseurLibelleCompetence(objectdb::TNetXi* ANetXi) {
  auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  AjouterTranslateurUnique(
      ANetXi, kNomConvertisseurLibelleCompetence,
      table && table->ProduitLu() == P::Tzq_VELMARE && VersionAvant(table->VersionBase(), 11, 0, 0),
      [] { return core::Creer<TConvertisseurLibelleCompetence>(); });
}
}  // namespace

QUORVEL_TABLE_SELON_PUIS(PilierDeCompetence, u"PILIERDECOMPETENCE", void, &EnregistrerConvertisseurPilier,
                         RegleLue<TNetPilierDeCompetenceVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                         RegleLue<TNetPilierDeCompetenceVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>))
QUORVEL_TABLE_SELON(ElementPilierDeCompetence, u"ELEMENTPILIERDECOMPETENCE", void,
                    RegleLue<TNetElementPilierDeCompetenceVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                    RegleLue<TNetElementPilierDeCompetenceVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>),
                    RegleLue<TNetElementPilierDeCompetenceZKTAvant17_0_0>(P::Tzq_ZKT, &VersionAvantSurDe<4, 17>))
QUORVEL_TABLE_SELON_PUIS(Competence, u"COMPETENCE", void, &EnregistrerConvertisseurLibelleCompetence,
                         RegleLue<TNetCompetenceVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                         RegleLue<TNetCompetenceVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>),
                         RegleLue<TNetCompetenceZKTAvant17_0_0>(P::Tzq_ZKT, &VersionAvantDe<17, 0, 0>))

// The links and sub-items are tables of the two products only.
TypeClasseNetXi ClasseNetRelationPalierPilierDeCompetence(TypeProduitQuorvel p, const core::TypeVersion& v) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetRelationPalierPilierDeCompetenceZKTAvant17_0_0>(P::Tzq_ZKT, &VersionAvantDe<17, 0, 0>)};
  return p == P::Tzq_ZKT || p == P::Tzq_VELMARE
             ? ClasseSelonRegles(p, v, regles, ClasseNetXi<TNetRelationPalierPilierDeCompetence>())
             : nullptr;
}

TypeClasseNetXi ClasseNetSousItem(TypeProduitQuorvel p, const core::TypeVersion&) {
  return p == P::Tzq_ZKT || p == P::Tzq_VELMARE ? ClasseNetXi<TNetSousItem>() : nullptr;
}

objectdb::TNetXi* InstancierRelationPalierPilierDeCompetence(TNetBaseQdr& ANetBase) {
  return InstancierSelon<TXiRelationPalierPilierDeCompetence>(ANetBase, u"RELATIONPALIERPILIERDECOMPETENCE",
                                                              &ClasseNetRelationPalierPilierDeCompetence);
}

objectdb::TNetXi* InstancierSousItem(TNetBaseQdr& ANetBase) {
  return InstancierSelon<TXiSousItem>(ANetBase, u"SOUSITEM", &ClasseNetSousItem);
}

}  // namespace formats::shared
