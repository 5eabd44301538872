object MFichePortPris: TKxTraductionEditeur
  Header.Largeur = 6330
  Header.Hauteur = 4320
  Header.MargeEntete = 0
  Header.MargePied = 0
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colo' +
    'rtbl ;\red0\green0\blue128;}\f0\fs20 {\b\cf1\fs24 Le port choisi' +
    ' est d\''e9j\''e0 pris}\par Un autre programme de cet ordinateur \' +
    '''e9coute d\''e9j\''e0 sur le port indiqu\''e9 : le serveur web ne p' +
    'eut pas y publier l''espace de l''\''e9tablissement.\par Choisissez' +
    ' un autre port dans les param\''e8tres de publication (par exempl' +
    'e 8080), puis publiez de nouveau. Les adresses donn\''e9es aux ut' +
    'ilisateurs doivent alors indiquer ce port.\par Si le port est pr' +
    'is par une autre copie de ce serveur, arr\''eatez-la avant de pub' +
    'lier.\par}'
  Titre = 'Port d'#233'j'#224' utilis'#233
  LargeurEditeur = 422
  HauteurEditeur = 288
  Aucun.Possible = False
  Aucun.Boutons = []
  Boite.Possible = False
  Boite.Boutons = [KxBFermer]
  Information.Possible = False
  Information.Boutons = [KxBFermer]
  Confirmation.Possible = False
  Confirmation.Boutons = [KxBCancel, KxBOK]
  Aide.Possible = True
  Aide.Boutons = [KxBFermer]
  TypeCourant = KxAide
end
