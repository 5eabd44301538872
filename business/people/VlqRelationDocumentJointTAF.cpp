#include "business/people/VlqRelationDocumentJointTAF.h"

#include <algorithm>

namespace business::people {

namespace {

namespace sl = model::schoollife;
using TLien = TypeRelationDocumentJointTAF;

sl::TXiRelationDocumentJointTAF& Liens() {
  return *BaseXiVlqCourante("TRelationDocumentJointTAF").XiRelationDocumentJointTAF();
}

// The non-zero values of the rows' field, each once, in the order first met.
TListeCardinal Distincts(const TCardinalDynArray& ALignes, Cardinal TLien::*AChamp) {
  auto& t = Liens();
  TListeCardinal r;
  for (const Cardinal n : ALignes) {
    const Cardinal v = t.Lire(n)->*AChamp;
    if (v != 0 && std::find(r.begin(), r.end(), v) == r.end()) r.push_back(v);
  }
  return r;
}

// Of ALignes, the documents held by their one row (ADocuments true), or
// the rows whose document other rows hold too.
TListeCardinal SurSuppression(const TCardinalDynArray& ALignes, bool ADocuments) {
  auto& t = Liens();
  TListeCardinal r;
  for (const Cardinal n : ALignes) {
    const Cardinal document = t.Lire(n)->NumeroDocumentJoint;
    const bool seul = t.NumerosArticlesDeDocumentJointNumero(document).size() == 1;
    if (ADocuments && seul) r.push_back(document);
    if (!ADocuments && !seul) r.push_back(n);
  }
  return r;
}

// The rows of the current entry whose first ANiveau fields of AIndex are
// AKey's, the document table positioned on each row's document.
bool ParcourirDocuments(objectdb::TIndexXi* AIndex, const TLien& ACle, int ANiveau, const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirDocumentsJointsDuCahierDeTexteCourant");
  auto* documents = b.XiDocumentJoint();
  TLien ligne;
  return ParcourirAvecCurseur(AIndex, ACle, ANiveau, ligne, [&](Cardinal) {
    TSauvegardeCurseur garde(documents);
    documents->AccederParNumero(ligne.NumeroDocumentJoint);
    return ARappel();
  });
}

// The distinct documents of the entry's rows by nature: files, then the others.
void CompterDocuments(Cardinal ANumeroCahierDeTexte, Cardinal& AFichiers, Cardinal& AAutres) {
  AFichiers = AAutres = 0;
  TBaseXiVlq& b = BaseXiVlqCourante("NombreFichiersDuCahierDeTexte");
  auto* cahiers = b.XiCahierDeTexte();
  if (ANumeroCahierDeTexte == 0 || !cahiers->Lire(ANumeroCahierDeTexte)) return;
  cahiers->AccederParNumero(ANumeroCahierDeTexte);
  std::vector<Cardinal> fichiers, autres;
  const auto ajouter = [](std::vector<Cardinal>& AIndices, Cardinal AValeur) {
    const auto p = std::lower_bound(AIndices.begin(), AIndices.end(), AValeur);
    if (p == AIndices.end() || *p != AValeur) AIndices.insert(p, AValeur);
  };
  auto* documents = b.XiDocumentJoint();
  for (const Cardinal n : b.XiRelationDocumentJointTAF()->NumerosArticlesDeCahierDeTexteNumero(ANumeroCahierDeTexte)) {
    const Cardinal d = b.XiRelationDocumentJointTAF()->Lire(n)->NumeroDocumentJoint;
    ajouter(documents->EstUnFichier(d) ? fichiers : autres, d);
  }
  AFichiers = static_cast<Cardinal>(fichiers.size());
  AAutres = static_cast<Cardinal>(autres.size());
}

}  // namespace

Cardinal TRelationDocumentJointTAF::GetArticleNumero(Cardinal ANoDocumentJoint, Cardinal ANoTravailAFaire,
                                                     Cardinal ANoCahierDeTexte) {
  auto& t = Liens();
  return t.IndexParCahierDeTexteDocumentJointEtTravailAFaire()->TrouverNumero(
      TLien{0, ANoDocumentJoint, ANoTravailAFaire, ANoCahierDeTexte}, 3);
}

Cardinal TRelationDocumentJointTAF::GetArticleNumero(Cardinal A_IBase, Cardinal ANoDocumentJoint,
                                                     Cardinal ANoTravailAFaire, Cardinal ANoCahierDeTexte) {
  return BaseXiVlqDeRang(A_IBase, "TRelationDocumentJointTAF.GetArticleNumero")
      .XiRelationDocumentJointTAF()
      ->IndexParCahierDeTexteDocumentJointEtTravailAFaire()
      ->TrouverNumero(TLien{0, ANoDocumentJoint, ANoTravailAFaire, ANoCahierDeTexte}, 3);
}

bool TRelationDocumentJointTAF::Existe(Cardinal ANoDocumentJoint, Cardinal ANoTravailAFaire,
                                       Cardinal ANoCahierDeTexte) {
  return GetArticleNumero(ANoDocumentJoint, ANoTravailAFaire, ANoCahierDeTexte) != 0;
}

Cardinal TRelationDocumentJointTAF::GetNbArticlesDeDocumentJoint(Cardinal ANoDocumentJoint) {
  return static_cast<Cardinal>(GetListeArticlesDeDocumentJoint(ANoDocumentJoint).size());
}

TListeCardinal TRelationDocumentJointTAF::GetListeArticlesDeDocumentJoint(Cardinal ANoDocumentJoint) {
  return Liens().NumerosArticlesDeDocumentJointNumero(ANoDocumentJoint);
}

TListeCardinal TRelationDocumentJointTAF::GetListeTravailAFaireDeDocumentJoint(Cardinal ANoDocumentJoint) {
  return Distincts(GetListeArticlesDeDocumentJoint(ANoDocumentJoint), &TLien::NumeroTravailAFaire);
}

TListeCardinal TRelationDocumentJointTAF::GetListeCahierDeTexteDeDocumentJoint(Cardinal ANoDocumentJoint) {
  return Distincts(GetListeArticlesDeDocumentJoint(ANoDocumentJoint), &TLien::NumeroCahierDeTexte);
}

TListeCardinal TRelationDocumentJointTAF::GetListeArticlesDeTravailAFaire(Cardinal ANoTravailAFaire) {
  // Item 0 would name every row of an entry itself: an item's rows only.
  if (ANoTravailAFaire == 0) return {};
  return Liens().NumerosArticlesDeTravailAFaireNumero(ANoTravailAFaire);
}

TListeCardinal TRelationDocumentJointTAF::GetListeDocumentJointDeTravailAFaire(Cardinal ANoTravailAFaire) {
  return Distincts(GetListeArticlesDeTravailAFaire(ANoTravailAFaire), &TLien::NumeroDocumentJoint);
}

TListeCardinal TRelationDocumentJointTAF::GetListeArticlesDeCahierDeTexte(Cardinal ANoCahierDeTexte,
                                                                          bool ASeulementLieAuCahier) {
  auto& t = Liens();
  return ASeulementLieAuCahier ? t.NumerosArticlesLiesSeulementAuCahierDeTexte(ANoCahierDeTexte)
                               : t.NumerosArticlesDeCahierDeTexteNumero(ANoCahierDeTexte);
}

TListeCardinal TRelationDocumentJointTAF::GetListeDocumentJointDeCahierDeTexte(Cardinal ANoCahierDeTexte,
                                                                               bool ASeulementLieAuCahier) {
  return Distincts(GetListeArticlesDeCahierDeTexte(ANoCahierDeTexte, ASeulementLieAuCahier),
                   &TLien::NumeroDocumentJoint);
}

TListeCardinal TRelationDocumentJointTAF::GetDocJointSurSuppressionTravailAFaire(Cardinal ANoTravailAFaire) {
  return SurSuppression(GetListeArticlesDeTravailAFaire(ANoTravailAFaire), true);
}

TListeCardinal TRelationDocumentJointTAF::GetRelationSurSuppressionTravailAFaire(Cardinal ANoTravailAFaire) {
  return SurSuppression(GetListeArticlesDeTravailAFaire(ANoTravailAFaire), false);
}

TListeCardinal TRelationDocumentJointTAF::GetDocJointSurSuppressionCahierDeTexte(Cardinal ANoCahierDeTexte) {
  return SurSuppression(GetListeArticlesDeCahierDeTexte(ANoCahierDeTexte, false), true);
}

TListeCardinal TRelationDocumentJointTAF::GetRelationSurSuppressionCahierDeTexte(Cardinal ANoCahierDeTexte) {
  return SurSuppression(GetListeArticlesDeCahierDeTexte(ANoCahierDeTexte, false), false);
}

bool ParcourirDocumentsJointsDuCahierDeTexteCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirDocumentsJointsDuCahierDeTexteCourant");
  const Cardinal cahier = b.XiCahierDeTexte()->NumArticleCourant;
  if (cahier == 0) return false;
  TLien cle{};
  cle.NumeroCahierDeTexte = cahier;
  return ParcourirDocuments(b.XiRelationDocumentJointTAF()->IndexParCahierDeTexte(), cle, 1, ARappel);
}

bool ParcourirDocumentsJointsPropresDuCahierDeTexteCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirDocumentsJointsPropresDuCahierDeTexteCourant");
  const Cardinal cahier = b.XiCahierDeTexte()->NumArticleCourant;
  if (cahier == 0) return false;
  auto* liens = b.XiRelationDocumentJointTAF();
  auto* documents = b.XiDocumentJoint();
  for (const Cardinal n : liens->NumerosArticlesLiesSeulementAuCahierDeTexte(cahier)) {
    TSauvegardeCurseur garde(documents);
    documents->AccederParNumero(liens->Lire(n)->NumeroDocumentJoint);
    if (ARappel()) return true;
  }
  return false;
}

Cardinal NombreDocumentsJointsPropresDuCahierDeTexteCourant() {
  TBaseXiVlq& b = BaseXiVlqCourante("NombreDocumentsJointsPropresDuCahierDeTexteCourant");
  const Cardinal cahier = b.XiCahierDeTexte()->NumArticleCourant;
  if (cahier == 0) return 0;
  return static_cast<Cardinal>(b.XiRelationDocumentJointTAF()->NumerosArticlesLiesSeulementAuCahierDeTexte(cahier).size());
}

Cardinal NombreFichiersDuCahierDeTexte(Cardinal ANumeroCahierDeTexte) {
  Cardinal fichiers = 0, autres = 0;
  CompterDocuments(ANumeroCahierDeTexte, fichiers, autres);
  return fichiers;
}

Cardinal NombreURLDuCahierDeTexte(Cardinal ANumeroCahierDeTexte) {
  Cardinal fichiers = 0, autres = 0;
  CompterDocuments(ANumeroCahierDeTexte, fichiers, autres);
  return autres;
}

}  // namespace business::people
