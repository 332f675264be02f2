s/Internet's down again? And your clock's lying. Fine, we'll play the old-fashioned way./Интернет опять отвалился? И часы у тебя врут. Ладно, играем по старинке./
s/"Find the pairs"/"Найди пару"/
s/I'll show you the cards for four seconds. Then find the pairs; you've got a minute./Карточки покажу на четыре секунды. Потом ищи пары — у тебя минута./
s/"Give up"/"Сдаться"/
s/"Mental maths"/"Устный счёт"/
s/Sums in your head, against the clock. A right answer is five more seconds; three mistakes and it's over./Считаем в уме, на время. Верный ответ — плюс пять секунд, три ошибки — и конец игры./
s/"Show me a trick"/"Покажи фокус"/
s/A trick. Think of any two-digit number. Say, 47. Don't tell me!/Фокус. Загадай любое двузначное число. Например, 47. Не говори мне!/
s/Now take both its digits away from it: 47 − 4 − 7. Find the answer in the table and remember its symbol./Теперь вычти из него обе его цифры: 47 − 4 − 7. Найди ответ в таблице и запомни символ./
s/"Got it"/"Готово"/
s/"Pure luck"/"Случайность"/
s/"Sharp eyes"/"Зоркий глаз"/
s/One tile is a little lighter than the rest. Find it before time runs out. One miss and it's over./Одна плитка чуть светлее остальных. Найди её, пока не вышло время. Промах — конец./
s/"Against the clock"/"Игры на время"/
