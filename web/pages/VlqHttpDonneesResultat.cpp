#include "web/pages/VlqHttpDonneesResultat.h"

#include <utility>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/people/VlqMention.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

using business::assessment::TypeNote;
using core::Cardinal;
using core::Integer;
using core::String;
using model::assessment::TypeAppreciationGenerale;
using model::assessment::TypeBulletin;
using model::queries::TBaseXiVlq;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;

// The texts used while the dictionary has none.
[[maybe_unused]] const bool kTextesDeclares = [] {
  const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"VlqHttpAppreciationsGeneralesAucuneMention", u"Aucune"},
      {u"EcnAffAppPiedBulletinConseil", u"Appr\u00E9ciations du conseil de classe"},
      {u"EcnAffAppPiedBulletinCommentaire", u"Commentaires"},
      {u"EcnAffAppPiedBulletinVieScolaire", u"Vie scolaire"},
  };
  for (const auto& [cle, texte] : textes) core::DeclarerTexteParDefaut(cle, texte);
  return true;
}();

constexpr int kNombreSlots = 8;

// The fixed groups of slots: 1 the council, 2 the comments, 3 school life.
struct TypeGroupeSlots {
  unsigned Masque;
  const char16_t* Titre;
};
constexpr TypeGroupeSlots kGroupes[] = {
    {135, u"EcnAffAppPiedBulletinConseil"},
    {56, u"EcnAffAppPiedBulletinCommentaire"},
    {64, u"EcnAffAppPiedBulletinVieScolaire"},
};

TypeAppreciationGenerale Slot(int AIndice) { return static_cast<TypeAppreciationGenerale>(AIndice); }
Integer GenreDuSlot(TypeAppreciationGenerale ASlot) { return static_cast<Integer>(ASlot) + 1; }

void EcrireMentions(TNoeudXml AReponse) {
  const TNoeudXml mentions = X::CreerCategorie(AReponse, u"Mentions", -1, -1);
  X::CreerCategorie(mentions, u"Mention", -1, 0, core::Traduire(u"VlqHttpAppreciationsGeneralesAucuneMention"));
  for (const Cardinal n : business::people::TMention::GetListeMentions())
    TXmlDonneesMention::CreerNoeud(mentions, u"Mention", n);
}

// The "Appreciation" of a shown slot for one student over the call's
// period, with the slot's title.
void EcrireAppreciation(TNoeudXml ANoeud, const TContexteAppel& AContexte, TypeAppreciationGenerale ASlot,
                        core::StringView ATitre, Cardinal AClasse, Cardinal AEleve) {
  TBaseXiVlq& b = AContexte.Base;
  const Cardinal periode = AContexte.Periode.NumeroPeriodeNotationCourante;
  TNoeudXml appreciation;
  if (ASlot == TypeAppreciationGenerale::AG_Mention) {
    // The mention always carries 8, whatever the numbering of the others.
    const auto* relation = b.XiRelationPeriodeNotationEleve()->Lire(
        b.XiRelationPeriodeNotationEleve()->NumeroArticleDEleveEtPeriodeNotation(AEleve, periode));
    appreciation = relation ? TXmlDonneesMention::CreerNoeud(ANoeud, u"Appreciation", relation->NumeroMention, 8)
                            : X::CreerCategorie(ANoeud, u"Appreciation", 8, -1);
  } else {
    auto* appreciations = b.XiAppreciation();
    const Cardinal n = appreciations->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(
        AEleve, AClasse, 0, periode, static_cast<Cardinal>(GenreDuSlot(ASlot)));
    // The row read once, its text given as the label (the binding's own).
    const auto* ligne = appreciations->Lire(n);
    appreciation = ligne ? TXmlDonneesAppreciation::CreerNoeud(ANoeud, u"Appreciation", n, GenreDuSlot(ASlot),
                                                               ligne->Intitule)
                         : X::CreerCategorie(ANoeud, u"Appreciation", GenreDuSlot(ASlot), -1);
  }
  X::CreerString(appreciation, u"Intitule", ATitre);
}

}  // namespace

TypeNote THttpDonneesResultat::MoyenneGeneraleEleve(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal AClasse) {
  ABase.XiEleve()->AccederParNumero(AEleve);
  return business::people::CalculerMoyenneGeneraleEleve(0, AClasse).Nette;
}

TNoeudXml THttpDonneesResultat::CreerMoyenneEleve(TNoeudXml ANoeud, TypeNote AMoyenne, bool AAvecAnnotation) {
  const bool marque = static_cast<core::SmallInt>(AMoyenne) >= -7 && static_cast<core::SmallInt>(AMoyenne) <= -1;
  return TXmlDonneesVelmare::CreerNote(ANoeud, u"MoyenneEleve",
                                   AAvecAnnotation || !marque ? AMoyenne : business::assessment::NoteSansValeur);
}

void THttpDonneesResultat::CreerLibelleAppreciation(TNoeudXml ANoeud, const TypeBulletin& ABulletin,
                                                    TypeAppreciationGenerale ASlot) {
  const auto& intitule = ABulletin.AppreciationsGenerales[ASlot];
  if (intitule.Affiche)
    X::CreerCategorie(ANoeud, u"LibelleAppreciation", GenreDuSlot(ASlot), -1, String(intitule.IntituleBulletin));
}

void THttpDonneesResultat::CreerAppreciationGenerale(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                                     const TypeBulletin& ABulletin, TypeAppreciationGenerale ASlot,
                                                     Cardinal AClasse, Cardinal AEleve) {
  const auto& intitule = ABulletin.AppreciationsGenerales[ASlot];
  if (intitule.Affiche)
    EcrireAppreciation(ANoeud, AContexte, ASlot, String(intitule.IntituleBulletin), AClasse, AEleve);
}

void THttpDonneesAppreciationsGenerales::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  Cardinal professeur = 0, periode = 0, classe = 0, groupe = 0;
  Integer choix = 0, slot = 0;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  (void)TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
  (void)X::GetGenre(choix, ARequete, u"Periode");
  (void)TXmlDonneesClasse::GetNumeroNoeud(classe, ARequete, u"Classe");
  // A plain number here, not an Ident; a missing element gives slot 0 alone.
  (void)X::GetNumero(groupe, ARequete, u"Appreciation");
  (void)X::GetGenre(slot, ARequete, u"Appreciation");
  // A request that names no class of the base selects nothing: an empty
  // answer. A class without a bulletin for the period still fails below.
  if (!b.XiClasse()->Lire(classe)) return;

  business::assessment::TSauvegardeCurseur<model::assessment::TypeEleve> curseurEleve(b.XiEleve());
  business::assessment::TSauvegardeCurseur<model::assessment::TypeRelationPeriodeNotationClasse> curseurRelation(
      b.XiRelationPeriodeNotationClasse());
  const TContexteAppel page = AContexte.PourProfesseur(professeur)
                                  .PourPeriode(periode, static_cast<business::assessment::TypeChoixNotation>(choix));
  const TPorteeContexte portee(page);
  const TypeBulletin bulletin = b.XiBulletin()->Get(
      business::assessment::NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(classe, periode));

  X::CreerBoolean(AReponse, u"Cloture",
                  business::assessment::AppreciationClotureePourLaPeriodeEtLaClasse(periode, classe));
  EcrireMentions(AReponse);

  unsigned masque = 0;
  String titre;
  if (groupe == 0) {
    if (slot >= 0 && slot < kNombreSlots) {
      masque = 1u << slot;
      titre = String(bulletin.AppreciationsGenerales[Slot(static_cast<int>(slot))].IntituleBulletin);
    }
  } else if (groupe <= std::size(kGroupes)) {
    masque = kGroupes[groupe - 1].Masque;
    titre = core::Traduire(kGroupes[groupe - 1].Titre);
  }
  X::CreerCategorie(AReponse, u"IntituleAppreciation", -1, -1, titre);
  if (groupe != 0)
    for (int s = 0; s < kNombreSlots; ++s)
      if (masque & (1u << s)) CreerLibelleAppreciation(AReponse, bulletin, Slot(s));

  // The slots written for every student, with their titles read once.
  std::vector<std::pair<TypeAppreciationGenerale, String>> affiches;
  for (int s = 0; s < kNombreSlots; ++s)
    if ((masque & (1u << s)) && bulletin.AppreciationsGenerales[Slot(s)].Affiche)
      affiches.emplace_back(Slot(s), String(bulletin.AppreciationsGenerales[Slot(s)].IntituleBulletin));
  const auto& calcul = page.Periode.PeriodeNotationCalculCourante;
  for (const Cardinal eleve : business::people::TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(
           classe, calcul.DateDebutNotation, calcul.DateFinNotation)) {
    const TNoeudXml noeud = TXmlDonneesEleve::CreerNoeud(AReponse, u"Eleve", eleve, -1, web::protocol::kLibelleCourant,
                                                         web::protocol::kPositionTable);
    CreerMoyenneEleve(noeud, MoyenneGeneraleEleve(b, eleve, classe), true);
    for (const auto& [slot, titre] : affiches) EcrireAppreciation(noeud, page, slot, titre, classe, eleve);
  }
}

void InscrireProducteurAppreciationsGenerales() {
  InscrireProducteurPage(u"PageAppreciationsGenerales",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesAppreciationsGenerales::Page(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages
